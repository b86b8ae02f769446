// The Word export's shape records as short lines of text, for comparing whole shape lists.
#pragma once

#include <string>
#include <vector>

#include "ChartNumbers.h"
#include "WordDrawing.h"

// An AutoShape: its Word type number, text, left,top widthxheight, then what differs from the Word
// text style (bold; left-aligned with its left margin; no line; no fill; fill transparency). A
// polyline: its points; an arrowhead the same, named so.
inline std::string DumpWordShape(const word::WordShape& shape) {
  using word::ShapeKind;
  auto n = [](double value) { return FormatLayoutNumber(value); };
  std::string text;
  if (shape.Kind == ShapeKind::Polyline || shape.Kind == ShapeKind::ArrowHead) {
    text = shape.Kind == ShapeKind::Polyline ? "line" : "arrow";
    for (const word::WordPoint& point : shape.Points) text += " " + n(point.X) + "," + n(point.Y);
    return text;
  }
  const int type = shape.Kind == ShapeKind::Process             ? 61
                   : shape.Kind == ShapeKind::Decision          ? 63
                   : shape.Kind == ShapeKind::PredefinedProcess ? 65
                                                                : 69;
  text = std::to_string(type) + " \"" + shape.Text + "\" " + n(shape.Left) + "," + n(shape.Top) + " " + n(shape.Width) +
         "x" + n(shape.Height);
  if (shape.Bold) text += " bold";
  if (!shape.Centred) text += " left@" + n(shape.LeftMargin);
  if (!shape.Line) text += " noline";
  if (!shape.Fill) text += " nofill";
  if (shape.Transparency != 0) text += " clear" + n(shape.Transparency);
  return text;
}

inline std::vector<std::string> DumpWordShapes(const word::WordDrawing& drawing) {
  std::vector<std::string> lines;
  for (const word::WordShape& shape : drawing.Shapes) lines.push_back(DumpWordShape(shape));
  return lines;
}
