#include "AxisStroke.h"

#include <QPainterPathStroker>
#include <QRect>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

#include "PixelGrid.h"

namespace {

// Layout arithmetic leaves coordinates that should agree a rounding error apart.
bool SameCoordinate(double a, double b) { return std::fabs(a - b) < 1e-6; }
bool SamePoint(QPointF a, QPointF b) { return SameCoordinate(a.x(), b.x()) && SameCoordinate(a.y(), b.y()); }
bool Vertical(QPointF a, QPointF b) { return SameCoordinate(a.x(), b.x()); }

// The painter's device in its device pixels.
QRectF DeviceArea(const QPainter& painter) {
  return QRectF(0, 0, painter.device()->width(), painter.device()->height());
}

}  // namespace

double DeviceRatio(const QPainter& painter) { return painter.device()->devicePixelRatio(); }

QPoint EnterChartDevicePixels(QPainter& painter) {
  const double ratio = DeviceRatio(painter);
  // The device transform adds what the painter is redirected by (a widget's place in its window).
  const QTransform world = painter.worldTransform(), device = painter.deviceTransform();
  const QPointF origin(device.dx(), device.dy());
  const QPoint whole(int(std::lround(origin.x())), int(std::lround(origin.y())));
  const QPointF shift = (QPointF(whole) - origin) / ratio;
  painter.setWorldTransform(QTransform(1 / ratio, 0, 0, 1 / ratio, world.dx() + shift.x(), world.dy() + shift.y()));
  return whole;
}

bool IsAxisSegment(QPointF a, QPointF b) { return Vertical(a, b) || SameCoordinate(a.y(), b.y()); }

double StrokeReach(const QPen& pen, double ratio) {
  // A mitred corner reaches at most the miter limit times the half width past its point; one more
  // pixel for the antialiasing.
  return std::max(1.0, pen.miterLimit()) * DevicePenPixels(pen.widthF(), ratio) + 1;
}

void StrokeAxisPolyline(QPainter& painter, const QColor& color, double penWidth, std::span<const QPointF> points) {
  std::vector<QPointF> p;
  for (QPointF point : points)
    if (p.empty() || !SamePoint(point, p.back())) p.push_back(point);
  const size_t n = p.size();
  if (n < 2) return;
  const bool closed = n > 3 && SamePoint(p.front(), p.back());
  const double ratio = DeviceRatio(painter);
  painter.save();
  const QPoint origin = EnterChartDevicePixels(painter);
  // The raster engine works in fixed point: a line far longer than the device is cut to it first.
  const QRect reach =
      QRect(-origin, QSize(painter.device()->width(), painter.device()->height())).adjusted(-1, -1, 1, 1);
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
      const PixelSpan square = LinePixels(c, penWidth, ratio);
      return forward ? square.High : square.Low;
    };
    const int start = corner(i) ? farSide(from) : PixelEdge(from * ratio);
    const int end = corner(i + 1) ? farSide(to) : PixelEdge(to * ratio);
    const int low = forward ? start : end, length = forward ? end - start : start - end;
    if (length <= 0) continue;  // a segment within the corner it starts at
    const PixelSpan across = LinePixels(vertical ? a.x() : a.y(), penWidth, ratio);
    const int width = across.High - across.Low;
    const QRect band = vertical ? QRect(across.Low, low, width, length) : QRect(low, across.Low, length, width);
    painter.fillRect(band.intersected(reach), color);
  }
  painter.restore();
}

bool MayPaint(const QPainter& painter, const QRectF& bounds, double reach) {
  return painter.deviceTransform()
      .mapRect(bounds)
      .adjusted(-reach, -reach, reach, reach)
      .intersects(DeviceArea(painter));
}

void StrokeChartPath(QPainter& painter, const QPen& pen, const QPainterPath& path) {
  if (!MayPaint(painter, path.controlPointRect(), StrokeReach(pen, DeviceRatio(painter)))) return;
  QPainterPathStroker stroker(pen);
  stroker.setWidth(DevicePenWidth(pen.widthF(), DeviceRatio(painter)));
  painter.fillPath(stroker.createStroke(path), pen.color());
}

void StrokeChartPolyline(QPainter& painter, const QPen& pen, std::span<const QPointF> points) {
  const QPolygonF centres = LineCentres(points, pen.widthF(), DeviceRatio(painter));
  if (!MayPaint(painter, centres.boundingRect(), StrokeReach(pen, DeviceRatio(painter)))) return;
  QPainterPath path;
  path.addPolygon(centres);
  StrokeChartPath(painter, pen, path);
}
