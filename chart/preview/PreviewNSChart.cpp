#include "PreviewNSChart.h"

#include <QPainter>

#include "ChartImage.h"
#include "NSCanvas.h"
#include "NSFigures.h"
#include "NSLayout.h"
#include "PreviewLayoutNodes.h"
#include "PreviewWalk.h"

namespace {

using Node = TPreviewTree::Node;

void LayOutPreviewNS(const PreviewLayoutNodes& nodes, Node* top, const ScaledSizes& s) {
  // Nothing is measured as text: the preview shows no code text.
  const FixedTextMeasurer noText;
  const ChartLayoutContext context{s, noText};
  const auto sizeOf = [](Node* child) { return NSSize{child->Data.W, child->Data.H}; };
  MeasurePreviewLevels(
      top,
      [&](Node* node) {
        const NSSize size = NSNodeSize(nodes, node, node->Data.Mode, context, sizeOf);
        node->Data.W = float(size.W);
        node->Data.H = float(size.H);
        node->Data.E = 0;
      },
      {});
  PlaceNSTop(nodes, top, s);
  PlacePreviewSubtree(top, [&](Node* node) { PlaceNSChildrenOf(nodes, node, node->Data.Mode, s); });
}

}  // namespace

void DrawPreviewNSChart(Node* top, QImage& image, TKxConfig config) {
  const PreviewLayoutNodes nodes{false};
  const ScaledSizes s = ComputeScaledSizes(config);
  LayOutPreviewNS(nodes, top, s);
  const TPreviewNode& d = top->Data;
  const ChartLayoutResult layout = NSLayoutResult(config, double(d.E) + d.W, d.H);
  QImage chart = MakeChartImage({layout.ImageWidth, layout.ImageHeight});
  {
    QPainter painter(&chart);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    NSCanvas context(painter, config, s);
    DrawNSTerminals(context, d.X, d.Y, d.W, d.H);
    WalkPreviewSubtree(top, [&](Node* node) {
      if (node->Data.W != -1.0f) DrawNSFigure(nodes, node, context);
    });
  }
  image = std::move(chart);
}
