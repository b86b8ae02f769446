// Where a drawing lies on its page. The page grows from US Letter to hold the whole chart; the
// chart's layout origin stays 2.6 inches below the page's top edge, so that on Letter a layout
// point (x, y) lies at (x / 100, 8.4 - y / 100) inches, page y growing upward.
#pragma once

#include <vector>

#include "VisioModel.h"

namespace visio {

inline constexpr double kLetterWidth = 8.5, kLetterHeight = 11.0;

// A layout length in inches.
inline double Inches(double length) { return length / 100; }

struct PagePlacement {
  static constexpr double kAboveOrigin = 2.6;  // inches from the page's top edge down to layout y 0

  double Width = kLetterWidth, Height = kLetterHeight;  // inches

  double X(double x) const { return Inches(x); }
  double Y(double y) const { return Height - kAboveOrigin - Inches(y); }
};

// The page of the shapes: a side of Letter that holds them stays as it is; a side they pass reaches
// past them by their margin left of them (for the width) or above them (for the height).
PagePlacement PlaceOnPage(const std::vector<Shape>& shapes);

}  // namespace visio
