/*
 * Builds the stadium outline on the device pixel grid that PixelGrid.h defines.
 */
#include "ChartTerminal.h"

#include "PixelGrid.h"

QPainterPath ChartTerminalOutline(double cx, double top, double half, double height, double penWidth, double ratio) {
  const double x = LineCentre(cx, penWidth, ratio), y = LineCentre(top, penWidth, ratio);
  // The height runs between two grid-placed line centres, so the bottom edge also lands on whole
  // device pixels.
  const double h = LineCentre(top + height, penWidth, ratio) - y;
  QPainterPath outline(QPointF(x - half + 1, y));
  outline.lineTo(x + half - 1, y);
  // arcTo first joins the current point to the arc's start, then sweeps from top to bottom.
  outline.arcTo(QRectF(x + half - h / 2, y, h, h), 90, -180);
  outline.lineTo(x - half + 1, y + h);
  outline.arcTo(QRectF(x - half - h / 2, y, h, h), 270, -180);
  outline.closeSubpath();
  return outline;
}
