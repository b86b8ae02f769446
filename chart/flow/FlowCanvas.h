// The flowchart walk's screen target: the shapes flowcharts are drawn from, on one drawing's
// surface, sizes, pen and fonts.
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
#include "ChartTextLayouts.h"
#include "FlowTarget.h"
#include "SysRecords.h"

// One flowchart drawing on the screen: the surface and the objects made from the settings.
struct FlowCanvas : FlowTarget {
  FlowCanvas(QPainter& painter, const TKxConfig& config, const ChartLayoutResult& layout,
             ChartTextLayouts& textLayouts);

  QPainter& Painter;
  ChartTextLayouts& TextLayouts;  // the drawing's text, laid out once per box
  float S;                        // the scale of the layout that stands
  QPen Pen;                       // Color_Line, 2 pixels whatever the scale
  QColor TextColor;               // FontColor
  QColor DecisionColor;           // Color_IF
  ChartFont Regular, Bold;

  void Lines(std::initializer_list<QPointF> points) override;
  void ForShape(std::initializer_list<QPointF> points) override;
  void Arrow(ArrowDirection direction, QPointF at) override;
  void CaseFootArrow(double x, double foot) override;
  void Decision(const QString& text, double x, double y) override;
  void Box(const QString& text, bool sideBars, double x, double y) override;
  void CodeText(const QString& text, double x, double y, double w, double h) override;
  void Caption(const QString& text, const QRectF& rect) override;
  void Try(const QString& text, bool bar, TryShape shape) override;
};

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
// The START terminal above the chart with its line down to the top node's axis x, and the END
// terminal with its top at endY.
void DrawFlowTerminals(FlowCanvas& canvas, double x, double endY);
