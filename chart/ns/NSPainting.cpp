/*
 * Paints a laid-out NS chart onto a window of the canvas. The painter is shifted so that origin's
 * area maps onto the chart's coordinates. The START and END terminals are drawn around the top's
 * rectangle, then the tree is walked in pre-order, drawing each figure.
 */
#include "NSPainting.h"

#include "ChartImage.h"
#include "ChartNumbers.h"
#include "LayoutNodes.h"
#include "NSCanvas.h"
#include "NSFigures.h"

void DrawNSNode(XmlNode node, NSTarget& target, const ChartArea& area) {
  // The descent into a subtree stops when the area does not reach the node or when DrawNSFigure
  // returns false.
  if (!area.Reach(node) || !DrawNSFigure(XmlLayoutNodes(), node, target)) return;
  for (XmlNode child = FirstElement(node); child; child = NextElement(child)) DrawNSNode(child, target, area);
}

void PaintNSChart(XmlNode top, QImage& canvas, QPoint origin, const TKxConfig& config, const ChartLayoutResult& layout,
                  ChartTextLayouts& textLayouts, const ChartAreaIndex* index) {
  const QRectF area = CanvasArea(canvas, origin);
  QPainter painter(&canvas);
  painter.translate(-area.topLeft());
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  NSCanvas ns(painter, config, layout, textLayouts);
  DrawNSTerminals(ns, LayoutReal(top, "X"), LayoutReal(top, "Y"), LayoutReal(top, "W"), LayoutReal(top, "H"));
  DrawNSNode(top, ns, ChartArea::Of(area.toAlignedRect(), index));
}
