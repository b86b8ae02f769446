/*
 * Draws a laid-out flowchart from its layout attributes, clipped to one area.
 */
#include "FlowDrawing.h"

#include <cmath>

#include "ChartNumbers.h"
#include "FlowFigures.h"
#include "LayoutNodes.h"

void DrawFlowNode(XmlNode node, FlowTarget& c, const ChartRows& rows) {
  // A false result from DrawFlowFigure stops the descent, so that node's children are not drawn; a
  // node out of rows' reach skips its whole subtree.
  if (!rows.Reach(node) || !DrawFlowFigure(XmlLayoutNodes(), node, c)) return;
  for (XmlNode child = FirstElement(node); child; child = NextElement(child)) DrawFlowNode(child, c, rows);
}

void PaintFlowChart(XmlNode top, QImage& image, const TKxConfig& config, const ChartLayoutResult& layout,
                    const QRect& area, const ChartRowIndex* index) {
  QPainter painter(&image);
  painter.setClipRect(area);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  FlowCanvas canvas(painter, config, layout);
  // Both terminals are centred on the top node's axis. The bottom position is Y plus H, each
  // rounded on its own, which matches the whole numbers the layout reads.
  DrawFlowTerminals(canvas, LayoutReal(top, "X"),
                    std::nearbyint(LayoutReal(top, "Y")) + std::nearbyint(LayoutReal(top, "H")));
  DrawFlowNode(top, canvas, ChartRows::Of(area, index));
}
