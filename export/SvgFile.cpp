/*
 * Builds an SVG drawing as a pugixml document. The constructor sizes the root from the top node's
 * layout attributes, and each Add method appends its shapes and texts directly under the root in
 * call order. Bytes then serializes with line breaks after making the texts XML-safe. Shapes take
 * their sizes from sizes_, which are the settings times Scale with substitutes for zero, except
 * the TRY shapes, which use the bare settings. Positions go through Rnd, while the root's size and
 * the code lines' width and height keep fractions through FormatLayoutNumber.
 */
#include "SvgFile.h"

#include <vector>

#include "ChartFigureSizes.h"
#include "ChartNumbers.h"
#include "ExportFigures.h"
#include "ExportLayout.h"
#include "SafeXml.h"
#include "TextMeasure.h"

namespace {

constexpr const char* kSvgNamespace = "http://www.w3.org/2000/svg";

std::string Rnd(double value) { return std::to_string(RoundHalfEven(value)); }

void SetStroke(XmlNode element) {
  SetAttr(element, "fill", "none");
  SetAttr(element, "stroke", "black");
  SetAttr(element, "stroke-width", 2);
}

}  // namespace

ScaledSizes ComputeSvgSizes(const TKxConfig& config) { return ScaledSizesOr(config, {50, 30, 20, 20}); }

SvgFile::SvgFile(XmlNode top, const TKxConfig& config) : config_(config), sizes_(ComputeSvgSizes(config)) {
  const double E = LayoutReal(top, "E"), W = LayoutReal(top, "W"), H = LayoutReal(top, "H");
  ResetDocument(doc_, "UTF-8");
  svg_ = doc_.append_child("svg");
  // The sizes are single precision; their multiples and sums are taken in double.
  SetAttr(svg_, "width", FormatLayoutNumber(E + W + 2.0 * sizes_.SH));
  SetAttr(svg_, "height", FormatLayoutNumber(H + 2.0 * sizes_.BH + 3.0 * sizes_.SV + 4));
  SetAttr(svg_, "xmlns", kSvgNamespace);
}

XmlNode SvgFile::AddElement(const char* name) {
  XmlNode element = svg_.append_child(name);
  SetAttr(element, "xmlns", kSvgNamespace);
  return element;
}

void SvgFile::AddRect(double x, double y, double width, double height, const double* radius) {
  XmlNode rect = AddElement("rect");
  SetAttr(rect, "x", Rnd(x));
  SetAttr(rect, "y", Rnd(y));
  SetAttr(rect, "width", Rnd(width));
  SetAttr(rect, "height", Rnd(height));
  // A null radius leaves out rx and ry, so the corners stay square.
  if (radius) {
    SetAttr(rect, "rx", Rnd(*radius));
    SetAttr(rect, "ry", Rnd(*radius));
  }
  SetStroke(rect);
}

void SvgFile::AddText(const std::string& text, double x, double y, const char* anchor, double fontSize) {
  XmlNode label = AddElement("text");
  SetAttr(label, "x", Rnd(x));
  SetAttr(label, "y", Rnd(y));
  SetAttr(label, "style", anchor);
  SetAttr(label, "font-size", Rnd(fontSize));
  // The label is stored as element text, so SaveExportXml makes it safe, and pugixml escapes it,
  // when the file is saved.
  label.text().set(text.c_str());
}

void SvgFile::AddCodeLines(const std::string& text, double left, double top, double width, double height) {
  const std::vector<std::string> lines = SplitTextLines(text);
  const double fontSize = 0.4 * sizes_.BH;
  // The block of lines, each fontSize high, is centred in height, and the start is pulled up 3.
  // Example: BH 30 gives font 12; with top 100, height 60 and two lines, the start is
  // RoundHalfEven(100 + 18) − 3 = 115, and the baselines fall at 127 and 139.
  int baseline = RoundHalfEven(top + (height - double(lines.size()) * fontSize) / 2) - 3;
  for (const std::string& line : lines) {
    // Adding a rounded step keeps baseline whole, so y is set without Rnd.
    baseline += RoundHalfEven(fontSize);
    XmlNode code = AddElement("text");
    SetAttr(code, "x", Rnd(left + 4));
    SetAttr(code, "y", baseline);
    SetAttr(code, "width", FormatLayoutNumber(width));
    SetAttr(code, "height", FormatLayoutNumber(height));
    SetAttr(code, "style", "text-anchor:left");
    SetAttr(code, "font-size", Rnd(fontSize));
    code.text().set(line.c_str());
  }
}

void SvgFile::AddSVGTerminal(const std::string& text, double x, double y) {
  const double radius = sizes_.BH / 2;
  // The rectangle spans x − 0.75 BW to x + 0.75 BW. A radius of half the height rounds each end
  // into a half circle whenever the width is at least BH.
  AddRect(x - 0.75 * sizes_.BW, y, 1.5 * sizes_.BW, sizes_.BH, &radius);
  // With BH 30, the 12-unit text has its baseline 22.5 below the top before rounding.
  AddText(text, x, y + 0.75 * sizes_.BH, "text-anchor:middle", 0.4 * sizes_.BH);
}

void SvgFile::AddSVGPolyline(std::initializer_list<QPointF> points) {
  std::string text;
  for (const QPointF& point : points) {
    // Pairs and coordinates are all joined by plain commas, so (1,2),(3,4) becomes "1,2,3,4".
    // AddSVGDecision separates its pairs with ", " instead.
    if (!text.empty()) text += ',';
    text += Rnd(point.x()) + ',' + Rnd(point.y());
  }
  XmlNode polyline = AddElement("polyline");
  SetAttr(polyline, "points", text);
  SetStroke(polyline);
}

void SvgFile::AddSVGBox(const std::string& text, bool innerLines, double X, double Y) {
  const double BW = sizes_.BW, BH = sizes_.BH;
  AddRect(X - BW, Y, 2 * BW, BH, nullptr);
  AddText(text, X, Y + 0.7 * BH, "text-anchor:middle", 0.4 * BH);
  if (!innerLines) return;
  AddSVGPolyline({{X - BW + kSideBarInset, Y}, {X - BW + kSideBarInset, Y + BH}});
  AddSVGPolyline({{X + BW - kSideBarInset, Y}, {X + BW - kSideBarInset, Y + BH}});
}

void SvgFile::AddSVGCodeBox(const std::string& text, double X, double Y, double Wb, double Hb) {
  // The left edge matches AddSVGBox's, but the width is the caller's Wb rather than 2 BW.
  AddRect(X - sizes_.BW, Y, Wb, Hb, nullptr);
  AddCodeLines(text, X - sizes_.BW, Y, Wb, Hb);
}

void SvgFile::AddSVGLabel(const std::string& text, double left, double top, double width, double height) {
  AddText(text, left + width / 2, top + 0.7 * height, "text-anchor:middle", 0.4 * sizes_.BH);
}

void SvgFile::AddSVGDecision(const std::string& text, double x, double y) {
  const double BW = sizes_.BW, BH = sizes_.BH;
  XmlNode polygon = AddElement("polygon");
  // The vertices run top, right, bottom, left. Example: x 100, y 50, BW 50 and BH 30 give 100,50,
  // 150,80, 100,110, 50,80.
  SetAttr(polygon, "points",
          Rnd(x) + ',' + Rnd(y) + ", " + Rnd(x + BW) + ',' + Rnd(y + BH) + ", " + Rnd(x) + ',' + Rnd(y + 2 * BH) +
              ", " + Rnd(x - BW) + ',' + Rnd(y + BH));
  SetStroke(polygon);
  // The baseline at 1.2 BH lies a little below the diamond's centre, which is at BH.
  AddText(text, x, y + 1.2 * BH, "text-anchor:middle", 0.4 * BH);
}

void SvgFile::AddSVGArrowHead(bool down, double x, double y) {
  // Each outline the helper produces is drawn as one polyline through the lambda.
  ArrowHeadOutline(down, x, y, [this](std::initializer_list<QPointF> points) { AddSVGPolyline(points); });
}

void SvgFile::AddSVGTryShape(const std::string& text, bool innerLine, int kind, double X, double Y) {
  // These are the settings without substitutes, unlike sizes_, which every other shape here uses.
  const ScaledSizes bare = BareScaledSizes(config_);
  const double bw = bare.BW, bh = bare.BH, sv = bare.SV;
  TryOutline(kind, X, Y, bw, bh, [this](std::initializer_list<QPointF> points) { AddSVGPolyline(points); });
  // Kind 1's label sits bh/4 left of the axis; the other kinds centre it on X.
  const double labelX = kind == 1 ? X - bh / 4 : X;
  AddText(text, labelX, Y + 0.7 * bh, "text-anchor:middle", 0.4 * bh);
  if (kind == 1 && innerLine) AddSVGPolyline({{X - bw + kSideBarInset, Y}, {X - bw + kSideBarInset, Y + bh}});
  // The connector runs from the shape's bottom straight down by sv.
  AddSVGPolyline({{X, Y + bh}, {X, Y + bh + sv}});
}

void SvgFile::AddNSCodeBox(const std::string& text, double left, double top, double width, double height) {
  AddRect(left, top, width, height, nullptr);
  AddCodeLines(text, left, top, width, height);
}

void SvgFile::AddNSLabel(const std::string& text, double x, double y, double w, double h) {
  AddText(text, x + w / 2, y + h / 2 + 0.2 * sizes_.BH, "text-anchor:middle", 0.4 * sizes_.BH);
}

// Saving rewrites unsafe texts in doc_ itself, so Bytes changes the document it serializes.
std::string SvgFile::Bytes() { return SaveExportXml(doc_, true); }
