// Outlines that the exports' shape routines draw alike, whatever shapes each file makes of them.
#pragma once

#include <QPointF>

#include <initializer_list>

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
