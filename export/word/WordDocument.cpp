/*
 * Checks each value handed to the Word document model and keeps its shapes in drawing order. Every
 * setter passes its value through Finite, NotNegative or FontSize, which throw WordError naming
 * the value, and stores it only once it is accepted. Adding a shape clears the select-all flag, so
 * GroupSelection works only right after SelectAll with nothing added in between; grouping then
 * moves every shape into one group shape. A closed document refuses changes and saving, and saving
 * builds the package parts, zips them and writes the file.
 */
#include "WordDocument.h"

#include <algorithm>
#include <cmath>

#include "ChartNumbers.h"
#include "ExportFile.h"
#include "ZipPackage.h"
#include "WordPackage.h"

namespace word {

namespace {

// Rejects NaN and both infinities, and returns the value so that the checks nest inside
// assignments.
double Finite(double value, const char* what) {
  if (!std::isfinite(value)) throw WordError(std::string("Word shape: ") + what + " is not a finite number");
  return value;
}

// Finite runs first because NaN < 0 is false and a NaN would otherwise pass.
double NotNegative(double value, const char* what) {
  if (Finite(value, what) < 0)
    throw WordError(std::string("Word shape: ") + what + " " + FormatLayoutNumber(value) + " is negative");
  return value;
}

// Word's font sizes run from 1 to 1638 points.
double FontSize(double points, const char* owner) {
  // A NaN is caught by Finite before either bound is compared; 0.5 or 1639 throws, while 1 and
  // 1638 pass.
  if (Finite(points, "font size") < kMinFontSize || points > 1638)
    throw WordError(std::string(owner) + ": font size " + FormatLayoutNumber(points) + " is not between 1 and 1638");
  return points;
}

}  // namespace

void WordFont::SetSize(double points) { size_ = FontSize(points, "Word shape"); }

void WordTextFrame::SetMarginLeft(double points) { marginLeft_ = NotNegative(points, "left margin"); }
void WordTextFrame::SetMarginTop(double points) { marginTop_ = NotNegative(points, "top margin"); }
void WordTextFrame::SetMarginRight(double points) { marginRight_ = NotNegative(points, "right margin"); }
void WordTextFrame::SetMarginBottom(double points) { marginBottom_ = NotNegative(points, "bottom margin"); }

void WordFillFormat::SetTransparency(double transparency) {
  if (Finite(transparency, "transparency") < 0 || transparency > 1)
    throw WordError("Word shape: transparency " + FormatLayoutNumber(transparency) + " is not between 0 and 1");
  transparency_ = transparency;
}

// Left and top may be negative but must be finite; width and height may be zero. The returned
// reference lasts only until the next shape is added, since push_back may reallocate.
WordShape& WordShapes::AddShape(AutoShapeType type, double left, double top, double width, double height,
                                const WordRange&) {
  WordShape shape;
  shape.type_ = type;
  shape.left_ = Finite(left, "left");
  shape.top_ = Finite(top, "top");
  shape.width_ = NotNegative(width, "width");
  shape.height_ = NotNegative(height, "height");
  shapes_.push_back(std::move(shape));
  // A SelectAll made before this shape was added does not cover it.
  allSelected_ = false;
  return shapes_.back();
}

WordShape& WordShapes::AddPolyline(const std::vector<WordPoint>& points, const WordRange&) {
  if (points.size() < 2)
    throw WordError("Word shape: a polyline needs two points or more, not " + std::to_string(points.size()));
  WordShape shape;
  shape.kind_ = WordShape::Kind::Polyline;
  // The bounds start at the infinities so that the first point sets them: points (10, 40) and (30,
  // 20) give left 10, top 20, width 20 and height 20.
  double right = -INFINITY, bottom = -INFINITY;
  shape.left_ = shape.top_ = INFINITY;
  for (const WordPoint& point : points) {
    shape.left_ = std::min(shape.left_, Finite(point.X, "polyline point"));
    shape.top_ = std::min(shape.top_, Finite(point.Y, "polyline point"));
    right = std::max(right, point.X);
    bottom = std::max(bottom, point.Y);
  }
  shape.width_ = right - shape.left_;
  shape.height_ = bottom - shape.top_;
  shape.vertices_ = points;
  shape.fill_.SetVisible(false);
  shapes_.push_back(std::move(shape));
  allSelected_ = false;
  return shapes_.back();
}

WordShape& WordShapes::Item(int index) {
  // Delegates to the const overload so the range check exists once; this object is not const, so
  // casting the result back is allowed.
  return const_cast<WordShape&>(static_cast<const WordShapes&>(*this).Item(index));
}

const WordShape& WordShapes::Item(int index) const {
  // 1-based: Item(1) is shapes_[0], and both 0 and Count() + 1 throw.
  if (index < 1 || index > Count())
    throw WordError("Word shapes: no shape " + std::to_string(index) + " among " + std::to_string(Count()));
  return shapes_[index - 1];
}

void WordShapes::SelectAll() { allSelected_ = true; }

void WordShapes::GroupSelection() {
  // Needs a SelectAll since the last add and at least two shapes.
  if (!allSelected_ || shapes_.size() < 2)
    throw WordError("Word shapes: grouping needs a selection of two shapes or more");
  WordShape group;
  group.kind_ = WordShape::Kind::Group;
  double right = -INFINITY, bottom = -INFINITY;
  group.left_ = group.top_ = INFINITY;
  // Children (0, 0, 10, 10) and (20, 5, 10, 10) give a group at left 0, top 0, 30 wide and 15
  // high.
  for (const WordShape& shape : shapes_) {
    group.left_ = std::min(group.left_, shape.left_);
    group.top_ = std::min(group.top_, shape.top_);
    right = std::max(right, shape.left_ + shape.width_);
    bottom = std::max(bottom, shape.top_ + shape.height_);
  }
  group.width_ = right - group.left_;
  group.height_ = bottom - group.top_;
  // Afterwards Count() is 1 and Item(1) is the group, whose items keep the former order.
  group.items_ = std::move(shapes_);
  shapes_ = {std::move(group)};
  allSelected_ = false;
}

void WordDocument::SetContentFontSize(double points) {
  // Called only for its closed check, which throws before the size changes.
  Shapes();  // a closed document takes no changes
  contentFontSize_ = FontSize(points, "Word document");
}

WordShapes& WordDocument::Shapes() {
  if (closed_) throw WordError("Word document: the document is closed");
  return shapes_;
}

void WordDocument::SaveAs(const std::string& fileName) const {
  if (closed_) throw WordError("Word document: the document is closed");
  // The document's shapes become package parts, the parts a zip, and the zip the file.
  WriteExportFile(fileName, BuildZipPackage(BuildWordPackageParts(*this)));
}

}  // namespace word
