/*
 * Paints a laid-out flowchart onto one canvas tile. It draws the START and END terminals from the
 * top node's attributes, then walks the tree drawing each node's figure. It descends only where
 * DrawFlowFigure reports the children shown and the area can reach the node.
 */
#include "FlowPainting.h"

#include <cmath>

#include "ChartImage.h"
#include "ChartNumbers.h"
#include "FlowCanvas.h"
#include "FlowFigures.h"
#include "LayoutNodes.h"

void DrawFlowNode(XmlNode node, FlowTarget& c, const ChartArea& area) {
  if (!area.Reach(node) || !DrawFlowFigure(XmlLayoutNodes(), node, c)) return;
  for (XmlNode child = FirstElement(node); child; child = NextElement(child)) DrawFlowNode(child, c, area);
}

void PaintFlowChart(XmlNode top, QImage& canvas, QPoint origin, const TKxConfig& config,
                    const ChartLayoutResult& layout, ChartTextLayouts& textLayouts, const ChartAreaIndex* index) {
  const QRectF area = CanvasArea(canvas, origin);
  QPainter painter(&canvas);
  painter.translate(-area.topLeft());
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  FlowCanvas flow(painter, config, layout, textLayouts);
  // Y and H are rounded separately and then added; the sum is the value passed for the END
  // terminal.
  DrawFlowTerminals(flow, LayoutReal(top, "X"),
                    std::nearbyint(LayoutReal(top, "Y")) + std::nearbyint(LayoutReal(top, "H")));
  DrawFlowNode(top, flow, ChartArea::Of(area.toAlignedRect(), index));
}
