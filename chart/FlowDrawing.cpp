#include "FlowDrawing.h"

#include <cmath>

#include "ChartNumbers.h"
#include "FlowFigures.h"
#include "LayoutNodes.h"

void DrawFlowNode(XmlNode node, FlowTarget& c) {
  if (!DrawFlowFigure(XmlLayoutNodes(), node, c)) return;
  for (XmlNode child = FirstElement(node); child; child = NextElement(child)) DrawFlowNode(child, c);
}

void PaintFlowChart(XmlNode top, QImage& image, const TKxConfig& config, const ChartLayoutResult& layout) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  FlowCanvas canvas(painter, config, layout);
  DrawFlowTerminals(canvas, LayoutReal(top, "X"),
                    std::nearbyint(LayoutReal(top, "Y")) + std::nearbyint(LayoutReal(top, "H")));
  DrawFlowNode(top, canvas);
}
