// The NS chart walk's screen target: its lines and text on one drawing's painter, pens and fonts, no
// fills.
#pragma once

#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <initializer_list>

#include "ChartFont.h"
#include "ChartLayoutResult.h"
#include "ChartTextLayouts.h"
#include "NSTarget.h"
#include "SysRecords.h"
#include "XmlDoc.h"

// The width in pixels of every NS chart line on the screen.
inline constexpr double kNSLineWidth = 1.0;

// One NS chart drawing on the screen: the painter and the pens and fonts made from the settings.
struct NSCanvas : NSTarget {
  NSCanvas(QPainter& painter, const TKxConfig& config, const ChartLayoutResult& layout, ChartTextLayouts& textLayouts);
  QPainter& Painter;
  ChartTextLayouts& TextLayouts;  // the drawing's text, laid out once per box
  QPen Pen;                       // Color_Line, kNSLineWidth
  QPen TextPen;                   // FontColor
  ChartFont Regular, Bold;

  void Lines(std::initializer_list<QPointF> points) override;
  void Label(const QString& text, double x, double y, double w, double h) override;  // bold
  void Box(const QString& text, double x, double y, double w, double h) override;
  int YesWidth(XmlNode ifNode) override;  // throws XmlError when the first child has no W
};

// Strokes one open polyline through the points with the chart pen.
void DrawNSLines(NSCanvas& canvas, std::initializer_list<QPointF> points);
// Draws text centred in the rectangle (x, y, w, h), wrapped and clipped there.
void DrawNSText(NSCanvas& canvas, const QString& text, bool bold, double x, double y, double w, double h);
// The rectangle (x, y, w, h) with text in the regular font centred in it.
void DrawNSBox(NSCanvas& canvas, const QString& text, double x, double y, double w, double h);
// A stadium BH high whose centre line is at x = cx and whose top is at y = top, with name in bold.
void DrawNSTerminal(NSCanvas& canvas, const QString& name, double cx, double top);
// The START terminal above the top node's rectangle (x, y, w, h) and the END terminal below it,
// centred on it, each with its connector.
void DrawNSTerminals(NSCanvas& canvas, double x, double y, double w, double h);
