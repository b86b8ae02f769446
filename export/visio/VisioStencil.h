// The flowchart stencil's masters "Decision" (a diamond) and "Start/End" (a rounded bar), each drawn
// in its own width and height in inches, and the geometry of the drawing's own shapes.
#pragma once

#include <string>
#include <vector>

namespace visio {

// One coordinate of a geometry row: OfWidth × the shape's width + OfHeight × its height.
struct GeometryTerm {
  double OfWidth = 0;
  double OfHeight = 0;
  double In(double width, double height) const { return OfWidth * width + OfHeight * height; }
};

enum class RowType { MoveTo, LineTo, ArcTo };

// A row of a geometry section; Bow is the ArcTo's distance from the chord's midpoint to the arc's.
struct GeometryRow {
  RowType Type;
  GeometryTerm X, Y, Bow;
};

struct Master {
  int ID;
  std::string NameU;
  double Width, Height;  // inches
  std::vector<GeometryRow> Geometry;
};

// The stencil's masters, in stencil order: "Decision", then "Start/End".
const std::vector<Master>& StencilMasters();
inline const Master& DecisionMaster() { return StencilMasters()[0]; }
inline const Master& StartEndMaster() { return StencilMasters()[1]; }

// The outline of a rectangle and of a straight line from (x1, y1) to (x2, y2), in a box of the
// given width and height whose lower left corner is the origin.
const std::vector<GeometryRow>& RectangleGeometry();
std::vector<GeometryRow> LineGeometry(double x1, double y1, double x2, double y2, double width, double height);

}  // namespace visio
