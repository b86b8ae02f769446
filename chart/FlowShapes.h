// The shapes flowcharts are drawn from, on one drawing's surface, sizes, pen and fonts.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <initializer_list>

#include "ChartFont.h"
#include "ChartLayoutResult.h"
#include "ScaledSizes.h"
#include "SysRecords.h"

// One flowchart drawing: the surface and the objects made from the settings, plus the current
// values (reference point, size of the node being drawn).
struct FlowCanvas {
  FlowCanvas(QPainter& painter, const TKxConfig& config, const ChartLayoutResult& layout);

  QPainter& Painter;
  ScaledSizes Sizes;
  float S;               // the scale of the layout that stands
  uint8_t Language;      // C and C++ (2, 4) draw the switch's fall-through
  QPen Pen;              // Color_Line, 2 pixels whatever the scale
  QColor TextColor;      // FontColor
  QColor DecisionColor;  // Color_IF
  ChartFont Regular, Bold;

  double X = 0, Y = 0, W = 0, H = 0, E = 0;
};

enum class ArrowDirection { Down, Up };
// The kinds of DrawFlowTryShape: the TRY head, a CATCH or FINALLY head, the TRY END.
enum class TryShape { Head = 0, Part = 1, End = 2 };

// An open polyline through the points (a closed figure repeats its first point).
void DrawFlowLines(FlowCanvas& canvas, std::initializer_list<QPointF> points);
// The polygon filled in color, then its points stroked as a polyline.
void FillFlowPolygon(FlowCanvas& canvas, std::initializer_list<QPointF> points, const QColor& color);
// A triangle outline 4 S wide and 7 S high centred on at, its tip up or down.
void DrawFlowArrow(FlowCanvas& canvas, ArrowDirection direction, QPointF at);
// The decision diamond 2 BW × 2 BH with top vertex (x, y), filled, with text in bold.
void DrawFlowDecision(FlowCanvas& canvas, const QString& text, double x, double y);
// The box 2 BW × BH with top centre (x, y) and text; side bars 5 pixels inside its ends.
void DrawFlowBox(FlowCanvas& canvas, const QString& text, bool sideBars, double x, double y);
// The code box from (x - BW, y), w × h, with text aligned left 4 pixels in, centred vertically.
void DrawFlowCodeText(FlowCanvas& canvas, const QString& text, double x, double y, double w, double h);
// The rounded terminal 2 R + BH wide (R = BW / 2) and BH high at the current point, text in bold.
void DrawFlowTerminal(FlowCanvas& canvas, const QString& text);
// The TRY head, a CATCH or FINALLY head (with a bar when collapsed) or the TRY END at the current
// point, each ending with a connector down the gap below it.
void DrawFlowTryShape(FlowCanvas& canvas, const QString& text, bool collapsed, TryShape shape);
// Text in bold centred in rect.
void DrawFlowCaption(FlowCanvas& canvas, const QString& text, const QRectF& rect);
