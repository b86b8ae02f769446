#include "AxisStroke.h"

#include <QRect>

#include <algorithm>
#include <cmath>
#include <vector>

#include "PixelGrid.h"

namespace {

// Layout arithmetic leaves coordinates that should agree a rounding error apart.
bool SameCoordinate(double a, double b) { return std::fabs(a - b) < 1e-6; }
bool SamePoint(QPointF a, QPointF b) { return SameCoordinate(a.x(), b.x()) && SameCoordinate(a.y(), b.y()); }
bool Vertical(QPointF a, QPointF b) { return SameCoordinate(a.x(), b.x()); }

}  // namespace

bool IsAxisSegment(QPointF a, QPointF b) { return Vertical(a, b) || SameCoordinate(a.y(), b.y()); }

double StrokeReach(const QPen& pen) {
  // A mitred corner reaches at most the miter limit times the half width past its point; one more
  // pixel for the antialiasing.
  return std::max(1.0, pen.miterLimit()) * pen.widthF() + 1;
}

void StrokeAxisPolyline(QPainter& painter, const QColor& color, double penWidth, std::span<const QPointF> points) {
  std::vector<QPointF> p;
  for (QPointF point : points)
    if (p.empty() || !SamePoint(point, p.back())) p.push_back(point);
  const size_t n = p.size();
  if (n < 2) return;
  const bool closed = n > 3 && SamePoint(p.front(), p.back());
  // The raster engine works in fixed point: a line far longer than the device is cut to it first.
  const QRect reach = DeviceArea(painter).toAlignedRect().adjusted(-1, -1, 1, 1);
  // Whether the line turns a corner at vertex i (rather than runs on or doubles back there); the
  // segment that ends at a corner fills the corner's pixels, the one that starts there begins past them.
  auto corner = [&](size_t i) {
    if (i == 0 || i == n - 1) return closed && Vertical(p[n - 2], p[0]) != Vertical(p[0], p[1]);
    return Vertical(p[i - 1], p[i]) != Vertical(p[i], p[i + 1]);
  };
  for (size_t i = 0; i + 1 < n; ++i) {
    const QPointF a = p[i], b = p[i + 1];
    const bool vertical = Vertical(a, b);
    const double from = vertical ? a.y() : a.x(), to = vertical ? b.y() : b.x();
    const bool forward = to > from;
    const auto farSide = [&](double c) {
      const PixelSpan square = LinePixels(c, penWidth);
      return forward ? square.High : square.Low;
    };
    const int start = corner(i) ? farSide(from) : PixelEdge(from);
    const int end = corner(i + 1) ? farSide(to) : PixelEdge(to);
    const int low = forward ? start : end, length = forward ? end - start : start - end;
    if (length <= 0) continue;  // a segment within the corner it starts at
    const PixelSpan across = LinePixels(vertical ? a.x() : a.y(), penWidth);
    const int width = across.High - across.Low;
    const QRect band = vertical ? QRect(across.Low, low, width, length) : QRect(low, across.Low, length, width);
    painter.fillRect(band.intersected(reach), color);
  }
}

QRectF DeviceArea(const QPainter& painter) {
  return painter.transform().inverted().mapRect(QRectF(0, 0, painter.device()->width(), painter.device()->height()));
}

bool MayPaint(const QPainter& painter, const QRectF& bounds, double reach) {
  return bounds.adjusted(-reach, -reach, reach, reach).intersects(DeviceArea(painter));
}

void StrokeChartPath(QPainter& painter, const QPen& pen, const QPainterPath& path) {
  if (!MayPaint(painter, path.controlPointRect(), StrokeReach(pen))) return;
  QPainterPathStroker stroker(pen);
  painter.fillPath(stroker.createStroke(path), pen.color());
}

void StrokeChartPolyline(QPainter& painter, const QPen& pen, const QPolygonF& points) {
  if (!MayPaint(painter, points.boundingRect(), StrokeReach(pen))) return;
  QPainterPath path;
  path.addPolygon(points);
  StrokeChartPath(painter, pen, path);
}
