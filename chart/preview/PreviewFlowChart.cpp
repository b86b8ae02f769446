/*
 * Runs the flowchart rules over a subtree of the sample tree and paints the result.
 * PreviewFlowPass measures every node level by level, reading sizes straight from the float
 * fields, then places the top and each expanded node's children, and returns the rounded extent.
 * FitFlowChart may call it once for each trial scale. DrawPreviewFlowChart then paints the
 * terminals and figures into a new image and hands that image to the caller.
 */
#include "PreviewFlowChart.h"

#include <QPainter>

#include <cstdio>

#include "ChartFont.h"
#include "ChartImage.h"
#include "FlowCanvas.h"
#include "FlowFigures.h"
#include "FlowLayout.h"
#include "MessageSeam.h"
#include "PreviewLayoutNodes.h"
#include "PreviewWalk.h"
#include "SysVars.h"

namespace {

using Node = TPreviewTree::Node;

ChartExtent PreviewFlowPass(const PreviewLayoutNodes& nodes, Node* top, const TKxConfig& config,
                            TextMeasurer& measurer) {
  const ScaledSizes s = FlowSizes(config);
  measurer.SetFont(config.FontName, ChartFontPixelSize(config));
  const ChartLayoutContext context{s, measurer};
  // Children are read back from the fields that measuring already wrote, and MeasurePreviewLevels
  // measures every child before its parent.
  const auto sizeOf = [](Node* child) { return TFlowSize{child->Data.W, child->Data.H, child->Data.E}; };
  MeasurePreviewLevels(
      top, [&](Node* node) { WriteFlowSize(nodes, node, FlowNodeSize(nodes, node, node->Data.Mode, context, sizeOf)); },
      [](int level, int step) {
        char text[64];
        std::snprintf(text, sizeof text, "Error when calc W,H,E at [I=%d,J=%d]", level, step);
        platform::ShowMessage(text);
      });
  PlaceFlowTop(nodes, top, s);
  PlacePreviewSubtree(top, [&](Node* node) { PlaceFlowChildrenOf(nodes, node, node->Data.Mode, s); });
  return FinishFlowTop(nodes, top, s);
}

}  // namespace

void DrawPreviewFlowChart(Node* top, QImage& image, TKxConfig config, TextMeasurer& measurer, double ratio) {
  const PreviewLayoutNodes nodes{GlobalConfig.ShowDetailCode};
  const ChartLayoutResult layout =
      FitFlowChart(config, [&](const TKxConfig& pass) { return PreviewFlowPass(nodes, top, pass, measurer); });
  QImage chart = MakeChartImageAt({layout.ImageWidth, layout.ImageHeight}, ratio);
  {
    QPainter painter(&chart);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    ChartTextLayouts textLayouts;
    FlowCanvas canvas(painter, config, layout, textLayouts);
    // The terminals are drawn at the top's X and at its bottom edge, with Y + H summed in double.
    DrawFlowTerminals(canvas, top->Data.X, double(top->Data.Y) + double(top->Data.H));
    WalkPreviewSubtree(top, [&](Node* node) { DrawFlowFigure(nodes, node, canvas); });
  }
  // The chart replaces image only after the painter has been destroyed at the closing brace, so
  // all painting on it has ended.
  image = std::move(chart);
}

void DrawPreviewFlowChart(Node* top, QImage& image, TKxConfig config, double ratio) {
  // The unique_ptr keeps the Qt-font measurer alive for the whole inner call.
  std::unique_ptr<TextMeasurer> measurer = MakeQtTextMeasurer();
  DrawPreviewFlowChart(top, image, std::move(config), *measurer, ratio);
}
