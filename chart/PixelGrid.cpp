#include "PixelGrid.h"

#include <algorithm>
#include <cmath>

namespace {

// Layout sums that should agree may differ by a rounding error; a coordinate this little below a
// half still counts as the half, so both land on the same pixel edge.
constexpr double kSlack = 1.0 / 1024;
// Far beyond any image side, and room to add a pen's width.
constexpr double kFarthestEdge = 1 << 30;

}  // namespace

int DevicePenPixels(double penWidth, double ratio) { return std::max(1, int(std::nearbyint(penWidth * ratio))); }

double DevicePenWidth(double penWidth, double ratio) { return DevicePenPixels(penWidth, ratio) / ratio; }

int PixelEdge(double c) { return int(std::clamp(std::floor(c + 0.5 + kSlack), -kFarthestEdge, kFarthestEdge)); }

PixelSpan LinePixels(double c, double penWidth, double ratio) {
  const int pixels = DevicePenPixels(penWidth, ratio);
  const int low = PixelEdge(c * ratio - pixels / 2.0);
  return {low, low + pixels};
}

double LineCentre(double c, double penWidth, double ratio) {
  const PixelSpan span = LinePixels(c, penWidth, ratio);
  return (span.Low + span.High) / 2.0 / ratio;
}

QPolygonF LineCentres(std::span<const QPointF> points, double penWidth, double ratio) {
  QPolygonF centres;
  centres.reserve(qsizetype(points.size()));
  for (QPointF p : points) centres.append({LineCentre(p.x(), penWidth, ratio), LineCentre(p.y(), penWidth, ratio)});
  return centres;
}
