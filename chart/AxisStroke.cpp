#include "AxisStroke.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Layout arithmetic leaves coordinates that should agree a rounding error apart.
bool SameCoordinate(double a, double b) { return std::fabs(a - b) < 1e-6; }
bool SamePoint(QPointF a, QPointF b) { return SameCoordinate(a.x(), b.x()) && SameCoordinate(a.y(), b.y()); }
bool Vertical(QPointF a, QPointF b) { return SameCoordinate(a.x(), b.x()); }

}  // namespace

bool IsAxisSegment(QPointF a, QPointF b) { return Vertical(a, b) || SameCoordinate(a.y(), b.y()); }

void StrokeAxisPolyline(QPainter& painter, const QColor& color, double penWidth, std::span<const QPointF> points) {
  std::vector<QPointF> p;
  for (QPointF point : points)
    if (p.empty() || !SamePoint(point, p.back())) p.push_back(point);
  const size_t n = p.size();
  if (n < 2) return;
  const bool closed = n > 3 && SamePoint(p.front(), p.back());
  const double half = penWidth / 2;
  // The raster engine works in fixed point: a line far longer than the device is cut to it first.
  const QRectF reach =
      painter.transform().inverted().mapRect(QRectF(0, 0, painter.device()->width(), painter.device()->height())).adjusted(-penWidth, -penWidth, penWidth, penWidth);
  // Whether the line turns a corner at vertex i (rather than runs on or doubles back there); the
  // segment that ends at a corner fills the pen's square on it.
  auto corner = [&](size_t i) {
    if (i == 0 || i == n - 1) return closed && Vertical(p[n - 2], p[0]) != Vertical(p[0], p[1]);
    return Vertical(p[i - 1], p[i]) != Vertical(p[i], p[i + 1]);
  };
  for (size_t i = 0; i + 1 < n; ++i) {
    const QPointF a = p[i], b = p[i + 1];
    const bool vertical = Vertical(a, b);
    const double from = vertical ? a.y() : a.x(), to = vertical ? b.y() : b.x();
    const double direction = to > from ? 1 : -1;
    const double start = from + (corner(i) ? direction * half : 0);
    const double end = to + (corner(i + 1) ? direction * half : 0);
    const double low = std::min(start, end), high = std::max(start, end);
    const QRectF band = vertical ? QRectF(a.x() - half, low, penWidth, high - low)
                                 : QRectF(low, a.y() - half, high - low, penWidth);
    const QRectF shown = band.intersected(reach);
    if (!shown.isEmpty()) painter.fillRect(shown, color);
  }
}
