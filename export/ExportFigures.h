// Outlines that the exports' shape routines draw alike, whatever shapes each file makes of them.
#pragma once

#include <QPointF>

#include <initializer_list>

// The writers' arrowhead, of fixed size whatever the scale: half its length from the point it is
// drawn at to its tip and to its base, half its width either side of its axis.
inline constexpr double kArrowHeadHalfLength = 3;
inline constexpr double kArrowHeadHalfWidth = 1.5;

// The open arrowhead at (x, y), its tip down or up, handed to polyline as one list of five points:
// tip, the base's corners, tip again and the base's middle.
template <class Polyline>
void ArrowHeadOutline(bool down, double x, double y, Polyline&& polyline) {
  const double tip = down ? y + kArrowHeadHalfLength : y - kArrowHeadHalfLength;
  const double base = down ? y - kArrowHeadHalfLength : y + kArrowHeadHalfLength;
  polyline(std::initializer_list<QPointF>{
      {x, tip}, {x - kArrowHeadHalfWidth, base}, {x + kArrowHeadHalfWidth, base}, {x, tip}, {x, base}});
}

// The closed outline of the TRY head (kind 0), a CATCH or FINALLY head (1) or the TRY END (2), bw
// either side of axis x and bh high from top y, handed to polyline as one list of points.
template <class Polyline>
void TryOutline(int kind, double x, double y, double bw, double bh, Polyline&& polyline) {
  if (kind == 0)
    polyline(
        std::initializer_list<QPointF>{{x - bw, y}, {x + bw, y}, {x + bw - bh, y + bh}, {x - bw, y + bh}, {x - bw, y}});
  else if (kind == 1)
    polyline(std::initializer_list<QPointF>{{x - bw, y},
                                            {x + bw - bh, y},
                                            {x + bw - 1.5 * bh, y + bh / 2},
                                            {x + bw - bh, y + bh},
                                            {x - bw, y + bh},
                                            {x - bw, y}});
  else
    polyline(
        std::initializer_list<QPointF>{{x - bw, y}, {x + bw - bh, y}, {x + bw, y + bh}, {x - bw, y + bh}, {x - bw, y}});
}
