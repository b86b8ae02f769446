// The SVG file both chart writers fill: one flat list of shapes under the root "svg", black strokes
// 2 wide, nothing filled, coordinates rounded halves to even, and the element writers that add them.
#pragma once

#include <QPointF>

#include <initializer_list>
#include <string>

#include "ScaledSizes.h"
#include "SysRecords.h"
#include "XmlDoc.h"

// BaseWidth, BaseHeight, SpaceHorz and SpaceVert times Scale; a product of exactly 0 is replaced
// by 50, 30, 20 and 20.
ScaledSizes ComputeSvgSizes(const TKxConfig& config);

class SvgFile {
 public:
  // Starts the file of top's chart: the root "svg" sized E + W + 2 SH by H + 2 BH + 3 SV + 4 from
  // top's layout attributes (XmlError when they cannot be read).
  SvgFile(XmlNode top, const TKxConfig& config);

  const TKxConfig& Config() const { return config_; }
  const ScaledSizes& Sizes() const { return sizes_; }

  // A rounded rectangle 1.5 BW wide and BH high centred on x with its top at y, and its label.
  void AddSVGTerminal(const std::string& text, double x, double y);
  // One polyline through the points.
  void AddSVGPolyline(std::initializer_list<QPointF> points);
  // A box 2 BW wide centred on X with its caption; innerLines adds a vertical line 5 inside each side.
  void AddSVGBox(const std::string& text, bool innerLines, double X, double Y);
  // A box Wb × Hb whose left edge is X − BW, with the text's lines as code-line texts.
  void AddSVGCodeBox(const std::string& text, double X, double Y, double Wb, double Hb);
  // A label centred on the rectangle, its baseline 0.7 × height below its top.
  void AddSVGLabel(const std::string& text, double left, double top, double width, double height);
  // A diamond 2 BW wide and 2 BH high with its top vertex at (x, y), and its label.
  void AddSVGDecision(const std::string& text, double x, double y);
  // The fixed five-point arrow head whose tip lies 3 below (down) or above (up) (x, y).
  void AddSVGArrowHead(bool down, double x, double y);
  // The TRY (kind 0), CATCH and FINALLY (1) or TRY END (2) shape at axis X and top Y, sized from the
  // settings without substitutes, with its connector below; innerLine marks a collapsed kind 1.
  void AddSVGTryShape(const std::string& text, bool innerLine, int kind, double X, double Y);
  // The NS chart's box with its lines of text as code-line texts.
  void AddNSCodeBox(const std::string& text, double left, double top, double width, double height);
  // The NS chart's label, centred on the rectangle and 0.2 BH below its middle.
  void AddNSLabel(const std::string& text, double x, double y, double w, double h);

  // The whole file.
  std::string Bytes();

 private:
  XmlNode AddElement(const char* name);
  void AddRect(double x, double y, double width, double height, const double* radius);
  void AddText(const std::string& text, double x, double y, const char* anchor, double fontSize);
  void AddCodeLines(const std::string& text, double left, double top, double width, double height);

  TKxConfig config_;
  ScaledSizes sizes_;
  pugi::xml_document doc_;
  XmlNode svg_;
};
