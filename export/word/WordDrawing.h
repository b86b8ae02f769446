// A chart as the Word export hands it to the package writer: plain shape records in points, all in
// one group, and the text style their texts share. Numbers stay numbers until the package writes
// them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace word {

enum class ShapeKind {
  Polyline,   // through its points, without fill
  ArrowHead,  // a polyline of fixed size: a scaled-down page moves it but keeps its size
  Process,    // Word's flowchart AutoShapes, each holding its text
  PredefinedProcess,
  Decision,
  Terminator,
};

struct WordPoint {
  double X = 0;
  double Y = 0;
};

// One shape; x grows to the right and y downwards from the page's top left corner.
struct WordShape {
  ShapeKind Kind = ShapeKind::Process;
  double Left = 0, Top = 0, Width = 0, Height = 0;  // a polyline's is the bounding box of its points
  std::vector<WordPoint> Points;                    // a polyline's, in order
  std::string Text;                                 // line breaks (CR LF, CR or LF) separate paragraphs
  bool Bold = false;
  bool Centred = true;      // paragraphs centred, or left-aligned
  double LeftMargin = 0;    // the text's left inner margin; the others are 0
  bool Line = true;         // a thin black outline
  bool Fill = true;         // white
  double Transparency = 0;  // of the fill, 0 (opaque) to 1 (clear)
};

// The Word text style: what every shape's text has besides its own bold and alignment.
struct WordTextStyle {
  std::string FontName;
  int32_t Color = 0;  // a toolkit colour (TColor)
  double Size = 0;    // points
};

struct WordDrawing {
  double DocumentFontSize = 0;  // of the paragraph that anchors the drawing, points
  WordTextStyle TextStyle;
  std::vector<WordShape> Shapes;  // one group; later shapes lie on top of earlier ones
};

}  // namespace word
