// The Word export's shapes as short lines of text, for comparing whole shape lists.
#pragma once

#include <string>
#include <vector>

#include "ChartNumbers.h"
#include "ExportWord.h"

// An AutoShape: type, text, left,top widthxheight, then what differs from the Word text style
// (bold; left-aligned with its left margin; no line; fill transparency). A polyline: its points.
inline std::string DumpWordShape(const word::WordShape& shape) {
  auto n = [](double value) { return FormatLayoutNumber(value); };
  std::string text;
  if (shape.ShapeKind() == word::WordShape::Kind::Polyline) {
    text = "line";
    for (const word::WordPoint& point : shape.Vertices()) text += " " + n(point.X) + "," + n(point.Y);
    return text;
  }
  const word::WordTextFrame& frame = shape.TextFrame();
  text = std::to_string(int(shape.Type())) + " \"" + frame.Text() + "\" " + n(shape.Left()) + "," + n(shape.Top()) +
         " " + n(shape.Width()) + "x" + n(shape.Height());
  if (frame.Font().Bold()) text += " bold";
  if (frame.Alignment() == word::ParagraphAlignment::Left) text += " left@" + n(frame.MarginLeft());
  if (!shape.Line().Visible()) text += " noline";
  if (!shape.Fill().Visible()) text += " nofill";
  if (shape.Fill().Transparency() != 0) text += " clear" + n(shape.Fill().Transparency());
  return text;
}

inline std::vector<std::string> DumpWordShapes(const TForm_ExportWord& form) {
  std::vector<std::string> lines;
  const word::WordShapes& shapes = form.WordDocument->Shapes();
  for (int i = 1; i <= shapes.Count(); ++i) lines.push_back(DumpWordShape(shapes.Item(i)));
  return lines;
}
