/*
 * Builds the geometry rows of the stencil's two masters and of the drawing's rectangles and lines,
 * each coordinate a GeometryTerm of width and height shares with the origin at the lower left. The
 * masters and the rectangle rows are function-local statics, built on first call and returned by
 * reference, so DecisionMaster and StartEndMaster index a fixed order; line rows are built anew on
 * each call.
 */
#include "VisioStencil.h"

namespace visio {

namespace {

GeometryRow Row(RowType type, GeometryTerm x, GeometryTerm y, GeometryTerm bow = {}) { return {type, x, y, bow}; }

// Terms of the width alone.
GeometryTerm Wd(double share) { return {share, 0}; }
// Terms of the height alone.
GeometryTerm Ht(double share) { return {0, share}; }

// Starts at the bottom midpoint and runs through the right, top and left vertices back to the
// start, which closes the outline.
std::vector<GeometryRow> Diamond() {
  return {Row(RowType::MoveTo, Wd(0.5), Ht(0)), Row(RowType::LineTo, Wd(1), Ht(0.5)),
          Row(RowType::LineTo, Wd(0.5), Ht(1)), Row(RowType::LineTo, Wd(0), Ht(0.5)),
          Row(RowType::LineTo, Wd(0.5), Ht(0))};
}

// Straight top and bottom edges between two half circles of the shape's height.
std::vector<GeometryRow> RoundedBar() {
  // The straight edges stop half a height in from each side, so each end is a half circle: on
  // Start/End (1.0 by 0.375) they run from 0.1875 to 0.8125, and the bow of 0.1875 is half the
  // chord of 0.375.
  const GeometryTerm left{0, 0.5}, right{1, -0.5}, radius{0, 0.5};
  return {Row(RowType::MoveTo, left, Ht(0)), Row(RowType::LineTo, right, Ht(0)),
          Row(RowType::ArcTo, right, Ht(1), radius), Row(RowType::LineTo, left, Ht(1)),
          Row(RowType::ArcTo, left, Ht(0), radius)};
}

}  // namespace

const std::vector<Master>& StencilMasters() {
  static const std::vector<Master> masters = {{2, "Decision", 1.0, 0.75, Diamond()},
                                              {5, "Start/End", 1.0, 0.375, RoundedBar()}};
  return masters;
}

const std::vector<GeometryRow>& RectangleGeometry() {
  static const std::vector<GeometryRow> rows = {Row(RowType::MoveTo, Wd(0), Ht(0)), Row(RowType::LineTo, Wd(1), Ht(0)),
                                                Row(RowType::LineTo, Wd(1), Ht(1)), Row(RowType::LineTo, Wd(0), Ht(1)),
                                                Row(RowType::LineTo, Wd(0), Ht(0))};
  return rows;
}

// A horizontal line from (0, 0) to (2, 0) in a box 2 by 0 gives x shares 0 and 1, and both y
// shares 0 instead of a division by zero.
std::vector<GeometryRow> LineGeometry(double x1, double y1, double x2, double y2, double width, double height) {
  // A zero extent keeps its absolute offset 0; otherwise the ends are shares of the box.
  auto share = [](double value, double extent) { return extent == 0 ? 0.0 : value / extent; };
  return {Row(RowType::MoveTo, Wd(share(x1, width)), Ht(share(y1, height))),
          Row(RowType::LineTo, Wd(share(x2, width)), Ht(share(y2, height)))};
}

}  // namespace visio
