/*
 * Lays out the NS chart of a sample subtree at the settings' scale in a single pass: measuring
 * level by level, then placing, then reading the extent. It then paints the terminals and the
 * figure of each node that is still shown into a new image, which replaces the caller's.
 */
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

ChartExtent PreviewNSPass(const PreviewLayoutNodes& nodes, Node* top, const TKxConfig& config) {
  const ScaledSizes s = ComputeScaledSizes(config);
  // Nothing is measured as text: the preview shows no code text.
  const FixedTextMeasurer noText;
  const ChartLayoutContext context{s, noText};
  const auto sizeOf = [](Node* child) { return TNSSize{child->Data.W, child->Data.H}; };
  // With an empty failed callback, an exception from measuring propagates out of
  // DrawPreviewNSChart instead of being reported.
  MeasurePreviewLevels(
      top, [&](Node* node) { WriteNSSize(nodes, node, NSNodeSize(nodes, node, node->Data.Mode, context, sizeOf)); },
      {});
  PlaceNSTop(nodes, top, s);
  PlacePreviewSubtree(top, [&](Node* node) { PlaceNSChildrenOf(nodes, node, node->Data.Mode, s); });
  return FinishNSTop(nodes, top, s);
}

}  // namespace

void DrawPreviewNSChart(Node* top, QImage& image, TKxConfig config, double ratio) {
  // Because code text is not shown, code nodes measure as boxes and the fixed measurer is never
  // asked to size any text.
  const PreviewLayoutNodes nodes{false};
  const ChartLayoutResult layout =
      ChartLayoutResultOf(config.Scale, ComputeScaledSizes(config), PreviewNSPass(nodes, top, config));
  QImage chart = MakeChartImageAt({layout.ImageWidth, layout.ImageHeight}, ratio);
  {
    QPainter painter(&chart);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    ChartTextLayouts textLayouts;
    NSCanvas canvas(painter, config, layout, textLayouts);
    const TPreviewNode& d = top->Data;
    DrawNSTerminals(canvas, d.X, d.Y, d.W, d.H);
    WalkPreviewSubtree(top, [&](Node* node) {
      // The walk ignores the collapsed state, so it visits nodes that PlacePreviewSubtree reset to
      // -1.0; those nodes are skipped here.
      if (node->Data.W != -1.0f) DrawNSFigure(nodes, node, canvas);
    });
  }
  image = std::move(chart);
}
