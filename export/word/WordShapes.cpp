// The shape routines both Word writers use: each adds shape records to the chart's drawing.
#include <algorithm>

#include "ChartFigureSizes.h"
#include "ChartNumbers.h"
#include "ExportFigures.h"
#include "ExportFile.h"
#include "ExportLayout.h"
#include "ExportWord.h"
#include "WordPackage.h"

using word::ShapeKind;
using word::WordShape;

namespace {

// A shape of Word's text style at the rectangle: centred text without inner margins.
WordShape& AddTextShape(WordChart& chart, ShapeKind kind, const std::string& text, double left, double top,
                        double width, double height) {
  // The reference points into Shapes and holds only until the next shape is added, so callers set
  // their extra fields (Bold, Centred, Line) at once.
  WordShape& shape = chart.Drawing.Shapes.emplace_back();
  shape.Kind = kind;
  shape.Left = left;
  shape.Top = top;
  shape.Width = width;
  shape.Height = height;
  shape.Text = text;
  return shape;
}

// A polyline of that kind through the points, which Word takes in single precision; its box
// bounds them.
void AddPolylineShape(WordChart& chart, ShapeKind kind, std::initializer_list<QPointF> points) {
  WordShape& shape = chart.Drawing.Shapes.emplace_back();
  shape.Kind = kind;
  // A polyline is an open outline; filling it would shade the area its points enclose.
  shape.Fill = false;
  shape.Points.reserve(points.size());
  // The box below is taken from these float values, so it bounds exactly the points Word gets.
  for (const QPointF& point : points) shape.Points.push_back({float(point.x()), float(point.y())});
  // For example points (10,5), (30,2), (20,8) give Left 10, Top 2, Width 20 and Height 6.
  const auto [left, right] = std::minmax_element(shape.Points.begin(), shape.Points.end(),
                                                 [](const auto& a, const auto& b) { return a.X < b.X; });
  const auto [top, bottom] = std::minmax_element(shape.Points.begin(), shape.Points.end(),
                                                 [](const auto& a, const auto& b) { return a.Y < b.Y; });
  shape.Left = left->X;
  shape.Top = top->Y;
  shape.Width = right->X - left->X;
  shape.Height = bottom->Y - top->Y;
}

}  // namespace

WordChart::WordChart(const TKxConfig& settings) : Config(settings), Sizes(BareScaledSizes(settings)) {
  // The page font is the scaled size rounded half to even: size 10 at scale 1.25 gives 12.5,
  // written as 12.
  Drawing.DocumentFontSize = RoundHalfEven(double(settings.FontSize) * settings.Scale);
  // The shapes' text is 0.8 of the unrounded scaled size: 10 at scale 1.25 gives 10 pt.
  Drawing.TextStyle = {settings.FontName, settings.FontColor, double(settings.FontSize) * settings.Scale * 0.8};
}

void SaveWordChart(const WordChart& chart, const std::string& fileName) {
  // The success message shows only when building and writing return; an exception from either
  // skips it.
  WriteExportFile(fileName, BuildZipPackage(word::BuildWordPackageParts(chart.Drawing)));
  ShowExportSuccess(kExportWordSuccess);
}

void AddWordPolyline(WordChart& chart, std::initializer_list<QPointF> points) {
  AddPolylineShape(chart, ShapeKind::Polyline, points);
}

void AddWordArrowHead(WordChart& chart, bool down, double x, double y) {
  // ArrowHeadOutline hands over point lists; each one becomes its own ArrowHead polyline.
  ArrowHeadOutline(down, x, y, [&chart](std::initializer_list<QPointF> points) {
    AddPolylineShape(chart, ShapeKind::ArrowHead, points);
  });
}

void AddWordBox(WordChart& chart, const std::string& text, bool predefined, double x, double y) {
  const ScaledSizes& s = chart.Sizes;
  // The box is centred on x, spanning x - BW to x + BW: with BW 60 and x 200 it runs from 140 and
  // is 120 wide, with its top at y.
  AddTextShape(chart, predefined ? ShapeKind::PredefinedProcess : ShapeKind::Process, text, x - s.BW, y, 2 * s.BW,
               s.BH);
}

void AddWordDecision(WordChart& chart, const std::string& text, double x, double y) {
  const ScaledSizes& s = chart.Sizes;
  // Same width as a box but twice its height.
  AddTextShape(chart, ShapeKind::Decision, text, x - s.BW, y, 2 * s.BW, 2 * s.BH);
}

void AddWordTerminal(WordChart& chart, const std::string& text, double x, double y) {
  const ScaledSizes& s = chart.Sizes;
  // Half a box's width, still centred on x: with BW 60 and x 200 it spans 170 to 230.
  AddTextShape(chart, ShapeKind::Terminator, text, x - s.BW / 2, y, s.BW, s.BH).Bold = true;
}

void AddWordDetailBox(WordChart& chart, const std::string& text, double x, double y, double width, double height) {
  // Its left edge lines up with a box centred on x, but the caller gives the size; the text starts
  // at the left, 5 in from the edge.
  WordShape& box = AddTextShape(chart, ShapeKind::Process, text, x - chart.Sizes.BW, y, width, height);
  box.Centred = false;
  box.LeftMargin = 5;
}

void AddWordTextBox(WordChart& chart, const std::string& text, bool, double left, double top, double width,
                    double height) {
  AddTextShape(chart, ShapeKind::Process, text, left, top, width, height);
}

void HideLastWordShape(WordChart& chart) {
  // Needs a shape already added; the last one added keeps its text but loses its outline and fill.
  WordShape& last = chart.Drawing.Shapes.back();
  last.Line = false;
  last.Fill = false;
}

void AddWordLabel(WordChart& chart, const std::string& text, double left, double top, double width, double height) {
  // A label is a text box made invisible, leaving only its text.
  AddWordTextBox(chart, text, false, left, top, width, height);
  HideLastWordShape(chart);
}

void AddWordLabelOverLast(WordChart& chart, const std::string& text) {
  // Copied: adding a shape may move the last one.
  const WordShape& last = chart.Drawing.Shapes.back();
  const double left = last.Left, top = last.Top, width = last.Width, height = last.Height;
  // A shape under 2 pt leaves the label no room, not less than none.
  WordShape& label = AddTextShape(chart, ShapeKind::Process, text, left + 1, top + 1, std::max(0.0, width - 2),
                                  std::max(0.0, height - 2));
  label.Line = false;
  // With no line and a partly transparent fill, the shape under it still shows through.
  label.Transparency = 0.6;
  label.Bold = true;
}

void AddWordTryShape(WordChart& chart, const std::string& text, bool flag, double x, double y, int kind) {
  const double bw = chart.Sizes.BW, bh = chart.Sizes.BH, sv = chart.Sizes.SV;
  // Only kinds 0, 1 and 2 draw anything; any other kind adds no shape.
  if (kind < 0 || kind > 2) return;
  TryOutline(kind, x, y, bw, bh, [&chart](std::initializer_list<QPointF> points) { AddWordPolyline(chart, points); });
  // The label takes the box of the last polyline TryOutline added, so it must come before any
  // other shape.
  AddWordLabelOverLast(chart, text);
  // Kind 1 with flag set gets a vertical bar kSideBarInset inside the outline's left edge, running
  // the box's height.
  if (kind == 1 && flag) AddWordPolyline(chart, {{x - bw + kSideBarInset, y}, {x - bw + kSideBarInset, y + bh}});
  // The connector leaves the box's bottom at x and runs down SV.
  AddWordPolyline(chart, {{x, y + bh}, {x, y + bh + sv}});
}
