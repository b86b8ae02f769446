#include "PixelGrid.h"

#include <algorithm>
#include <cmath>

namespace {

// Layout sums that should agree may differ by a rounding error; a coordinate this little below a
// half still counts as the half, so both land on the same pixel edge.
constexpr double kSlack = 1.0 / 1024;
// Far beyond any image side, and room to add a pen's width.
constexpr double kFarthestEdge = 1 << 30;

int PenPixels(double penWidth) { return std::max(1, int(std::lround(penWidth))); }

}  // namespace

int PixelEdge(double c) { return int(std::clamp(std::floor(c + 0.5 + kSlack), -kFarthestEdge, kFarthestEdge)); }

PixelSpan LinePixels(double c, double penWidth) {
  const int pixels = PenPixels(penWidth);
  const int low = PixelEdge(c - pixels / 2.0);
  return {low, low + pixels};
}

double LineCentre(double c, double penWidth) {
  const PixelSpan span = LinePixels(c, penWidth);
  return (span.Low + span.High) / 2.0;
}

QPolygonF LineCentres(std::span<const QPointF> points, double penWidth) {
  QPolygonF centres;
  centres.reserve(qsizetype(points.size()));
  for (QPointF p : points) centres.append({LineCentre(p.x(), penWidth), LineCentre(p.y(), penWidth)});
  return centres;
}
