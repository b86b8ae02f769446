// The drawing a Visio export builds: plain shape records in layout coordinates (x right, y down,
// in image units), in z-order, which the package writer puts on the page.
#pragma once

#include <QLineF>
#include <QRectF>

#include <optional>
#include <string>
#include <vector>

#include "SysRecords.h"

namespace visio {

// A rectangle, an instance of the stencil's "Decision" or "Start/End", a straight line, or a group.
enum class ShapeKind { Rectangle, Decision, StartEnd, Line, Group };

struct Shape {
  ShapeKind Kind = ShapeKind::Rectangle;
  QRectF Box = {};                       // a rectangle's or a master instance's: left, top, width, height
  QLineF Line = {};                      // a line's two ends
  std::optional<std::string> Text = {};  // set texts carry the drawing's character size, also when empty
  bool NoLine = false, NoFill = false;
  std::vector<Shape> Members = {};  // a group's, in z-order
};

struct Drawing {
  TKxConfig Config;  // the settings the shapes are sized with; they give the character size
  std::vector<Shape> Shapes = {};
};

// The character size of every text, in points: FontSize × Scale × 0.7 rounded half to even, at
// least 1.
int CharacterPoints(const TKxConfig& config);

}  // namespace visio
