#include "ChartTerminal.h"

QPainterPath ChartTerminalOutline(double cx, double top, double half, double height) {
  QPainterPath outline(QPointF(cx - half + 1, top));
  outline.lineTo(cx + half - 1, top);
  outline.arcTo(QRectF(cx + half - height / 2, top, height, height), 90, -180);
  outline.lineTo(cx - half + 1, top + height);
  outline.arcTo(QRectF(cx - half - height / 2, top, height, height), 270, -180);
  outline.closeSubpath();
  return outline;
}
