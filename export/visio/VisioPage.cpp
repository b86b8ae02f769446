/*
 * Sizes the one page a drawing is placed on from the extent of its shapes in layout units. Groups
 * are walked into, lines count by their two ends, and every other shape counts by its box's
 * corners. Each side stays at letter size when the chart fits and otherwise grows to the chart
 * plus a margin.
 */
#include "VisioPage.h"

#include <algorithm>
#include <limits>

namespace visio {

namespace {

struct Extent {
  // Bounds start at infinity and its negative, so the first point added sets all four of them.
  double Left = std::numeric_limits<double>::infinity(), Top = Left;
  double Right = -Left, Bottom = -Left;

  void Add(double x, double y) {
    Left = std::min(Left, x);
    Right = std::max(Right, x);
    Top = std::min(Top, y);
    Bottom = std::max(Bottom, y);
  }
};

void AddShapes(Extent& extent, const std::vector<Shape>& shapes) {
  for (const Shape& shape : shapes) {
    if (shape.Kind == ShapeKind::Group) {
      // Groups add nothing of their own; only their members' points count, at any depth.
      AddShapes(extent, shape.Members);
    } else if (shape.Kind == ShapeKind::Line) {
      extent.Add(shape.Line.x1(), shape.Line.y1());
      extent.Add(shape.Line.x2(), shape.Line.y2());
    } else {
      extent.Add(shape.Box.left(), shape.Box.top());
      extent.Add(shape.Box.left() + shape.Box.width(), shape.Box.top() + shape.Box.height());
    }
  }
}

}  // namespace

PagePlacement PlaceOnPage(const std::vector<Shape>& shapes) {
  Extent extent;
  AddShapes(extent, shapes);
  PagePlacement page;
  // With no shapes, Left stays at infinity above Right, and the default page is returned.
  if (extent.Left > extent.Right) return page;
  // A side stays at letter size when the chart fits; otherwise it is the chart's need plus a
  // margin, e.g. letter 8, need 10 and margin 0.5 give 10.5, while need 7 gives 8.
  auto side = [](double letter, double needed, double margin) { return needed <= letter ? letter : needed + margin; };
  // The height needed reaches from the page top through kAboveOrigin down to the chart's lowest
  // point.
  const double below = PagePlacement::kAboveOrigin + Inches(extent.Bottom);
  // The margin is the chart's left offset in inches, at least 0, so the right side gets as much
  // room as the left.
  page.Width = side(kLetterWidth, Inches(extent.Right), Inches(std::max(extent.Left, 0.0)));
  page.Height = side(kLetterHeight, below, Inches(std::max(extent.Top, 0.0)));
  return page;
}

}  // namespace visio
