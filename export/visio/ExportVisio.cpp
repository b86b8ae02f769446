/*
 * Collects a chart as a flat list of visio::Shape values in a Drawing, then hands the list to
 * BuildVsdxPackage and writes the result as one file. The Add functions append shapes in call
 * order, and each polyline becomes a group of lines. Several helpers then edit the newest shape
 * through SetLastShapeText, HideLastShapeLine or HideLastShapeFill, so those calls must directly
 * follow the shape they mean. StartVisioDrawing sizes with ComputeScaledSizes, while the shape
 * makers use BareScaledSizes of the drawing's own copy of the settings.
 */
#include "ExportVisio.h"

#include <iterator>

#include "ChartFigureSizes.h"
#include "ExportFigures.h"
#include "ExportFile.h"
#include "ExportLayout.h"
#include "VisioPackage.h"

using visio::Shape;
using visio::ShapeKind;

namespace {

// Replaces the last count shapes by one group holding them in their order.
void GroupLastShapes(visio::Drawing& drawing, size_t count) {
  std::vector<Shape>& shapes = drawing.Shapes;
  Shape group{.Kind = ShapeKind::Group};
  // count must not exceed the number of shapes; the arrow-head caller checks for at least two.
  const auto first = shapes.end() - std::ptrdiff_t(count);
  // Moving keeps the members' order. The moved-from slots are then erased, and the group takes
  // their place at the end.
  group.Members.assign(std::make_move_iterator(first), std::make_move_iterator(shapes.end()));
  shapes.erase(first, shapes.end());
  shapes.push_back(std::move(group));
}

}  // namespace

visio::Drawing StartVisioDrawing(const TKxConfig& config, double x) {
  visio::Drawing drawing{config, {}};
  const ScaledSizes s = ComputeScaledSizes(config);
  // The START terminal's top sits one SV down, and its connector runs from its bottom at SV + BH
  // to 2 SV + BH. Example: SV 20 and BH 30 give a line from 50 to 70.
  AddVisioTerminal(drawing, "START", x, s.SV);
  AddVisioPolyline(drawing, {{x, double(s.SV) + s.BH}, {x, 2.0 * s.SV + s.BH}});
  return drawing;
}

void SaveVisioDrawing(const visio::Drawing& drawing, const std::string& fileName) {
  WriteExportFile(fileName, visio::BuildVsdxPackage(drawing));
  ShowExportSuccess("\r   ---   Export VISIO successfully!   ---   \r");
}

void AddVisioShape(visio::Drawing& drawing, ShapeKind kind, double l, double t, double w, double h) {
  drawing.Shapes.push_back({.Kind = kind, .Box = QRectF(l, t, w, h)});
}

void SetLastShapeText(visio::Drawing& drawing, const std::string& text) {
  // An empty drawing is left alone; otherwise the last shape takes the text, even when it is a
  // group.
  if (!drawing.Shapes.empty()) drawing.Shapes.back().Text = text;
}

void HideLastShapeLine(visio::Drawing& drawing) { drawing.Shapes.back().NoLine = true; }

void HideLastShapeFill(visio::Drawing& drawing) { drawing.Shapes.back().NoFill = true; }

void AddVisioLine(visio::Drawing& drawing, double x1, double y1, double x2, double y2) {
  drawing.Shapes.push_back({.Kind = ShapeKind::Line, .Line = QLineF(x1, y1, x2, y2)});
}

void AddVisioPolyline(visio::Drawing& drawing, std::initializer_list<QPointF> points) {
  // Fewer than two points is an error rather than an empty group.
  if (points.size() < 2) throw ExportError("A polyline needs at least two points");
  Shape group{.Kind = ShapeKind::Group};
  group.Members.reserve(points.size() - 1);
  // Each consecutive pair becomes one line, with p[-1] as the previous point, so 3 points give 2
  // lines.
  for (auto p = points.begin() + 1; p != points.end(); ++p)
    group.Members.push_back({.Kind = ShapeKind::Line, .Line = QLineF(p[-1], p[0])});
  drawing.Shapes.push_back(std::move(group));
}

void AddVisioArrowHead(visio::Drawing& drawing, bool down, double x, double y) {
  ArrowHeadOutline(down, x, y,
                   [&drawing](std::initializer_list<QPointF> points) { AddVisioPolyline(drawing, points); });
  // Whatever the outline added, the last two shapes become one group; with fewer than two shapes
  // nothing is grouped.
  if (drawing.Shapes.size() >= 2) GroupLastShapes(drawing, 2);
}

void AddVisioTerminal(visio::Drawing& drawing, const std::string& text, double x, double y) {
  const ScaledSizes s = BareScaledSizes(drawing.Config);
  // This terminal is BW wide, from x − BW/2 to x + BW/2, narrower than the SVG one.
  AddVisioShape(drawing, ShapeKind::StartEnd, x - s.BW / 2, y, s.BW, s.BH);
  SetLastShapeText(drawing, text);
}

void AddVisioDecision(visio::Drawing& drawing, const std::string& text, double x, double y) {
  const ScaledSizes s = BareScaledSizes(drawing.Config);
  // The box spans x − BW to x + BW and y to y + 2 BH.
  AddVisioShape(drawing, ShapeKind::Decision, x - s.BW, y, 2 * s.BW, 2 * s.BH);
  SetLastShapeText(drawing, text);
}

void AddVisioProcessBox(visio::Drawing& drawing, const std::string& text, bool bars, double x, double y, double w,
                        double h) {
  const ScaledSizes s = BareScaledSizes(drawing.Config);
  // h includes one SV below the rectangle that this shape leaves empty; the bars stop at the same
  // height.
  AddVisioShape(drawing, ShapeKind::Rectangle, x - s.BW, y, w, h - s.SV);
  SetLastShapeText(drawing, text);
  if (!bars) return;
  AddVisioLine(drawing, x - s.BW + kSideBarInset, y, x - s.BW + kSideBarInset, y + h - s.SV);
  AddVisioLine(drawing, x + s.BW - kSideBarInset, y, x + s.BW - kSideBarInset, y + h - s.SV);
}

void AddVisioDetailBox(visio::Drawing& drawing, const std::string& text, double x, double y, double w, double h) {
  AddVisioShape(drawing, ShapeKind::Rectangle, x - BareScaledSizes(drawing.Config).BW, y, w, h);
  // The leading line break starts the text on the box's second line.
  SetLastShapeText(drawing, "\r\n" + text);
}

void AddVisioLabel(visio::Drawing& drawing, const std::string& text, double l, double t, double w, double h) {
  // The same as AddVisioLabelRect with the same arguments.
  AddVisioLabelRect(drawing, text, l, t, w, h);
}

void AddVisioTryShape(visio::Drawing& drawing, const std::string& text, bool bar, double x, double y, int kind) {
  const ScaledSizes s = BareScaledSizes(drawing.Config);
  const double bw = s.BW, bh = s.BH;
  TryOutline(kind, x, y, bw, bh,
             [&drawing](std::initializer_list<QPointF> points) { AddVisioPolyline(drawing, points); });
  // The text goes on the last shape the outline added, which is a polyline group.
  SetLastShapeText(drawing, text);
  // Kind 1 with bar gets one inner line, and only on the left side.
  if (kind == 1 && bar) AddVisioPolyline(drawing, {{x - bw + kSideBarInset, y}, {x - bw + kSideBarInset, y + bh}});
  // The connector runs from the shape's bottom down by SV.
  AddVisioPolyline(drawing, {{x, y + bh}, {x, y + bh + s.SV}});
}

void AddVisioNoFillBox(visio::Drawing& drawing, const std::string& text, double l, double t, double w, double h) {
  AddVisioShape(drawing, ShapeKind::Rectangle, l, t, w, h);
  HideLastShapeFill(drawing);
  SetLastShapeText(drawing, text);
}

void AddVisioLabelRect(visio::Drawing& drawing, const std::string& text, double l, double t, double w, double h) {
  AddVisioShape(drawing, ShapeKind::Rectangle, l, t, w, h);
  // With neither outline nor fill, only the text of this rectangle shows.
  HideLastShapeLine(drawing);
  HideLastShapeFill(drawing);
  SetLastShapeText(drawing, text);
}
