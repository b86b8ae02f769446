// The shape routines the flowchart and NS chart writers draw a Visio drawing with: each adds shape
// records at layout coordinates (x right, y down, in image units); a box is l, t, w, h. Sizes bw,
// bh and sv are the drawing's settings times their Scale.
#pragma once

#include <QPointF>

#include <initializer_list>
#include <string>

#include "SysRecords.h"
#include "VisioModel.h"

// A drawing at config with the START terminal centred at x and its line down to the chart's top.
visio::Drawing StartVisioDrawing(const TKxConfig& config, double x);
// Writes the drawing's package as fileName, then reports success.
void SaveVisioDrawing(const visio::Drawing& drawing, const std::string& fileName);

// A rectangle or the stencil's "Decision" at the box.
void AddVisioShape(visio::Drawing& drawing, visio::ShapeKind kind, double l, double t, double w, double h);
// The last shape's text; nothing on an empty drawing.
void SetLastShapeText(visio::Drawing& drawing, const std::string& text);
void HideLastShapeLine(visio::Drawing& drawing);
void HideLastShapeFill(visio::Drawing& drawing);
void AddVisioLine(visio::Drawing& drawing, double x1, double y1, double x2, double y2);
// One line shape per segment, grouped into one shape (at least two points).
void AddVisioPolyline(visio::Drawing& drawing, std::initializer_list<QPointF> points);
// A 3 × 6 triangle with its axis, tip 3 units beyond (x, y), grouped with the shape before it.
void AddVisioArrowHead(visio::Drawing& drawing, bool down, double x, double y);
// The stencil's "Start/End" bw × bh, top centre (x, y).
void AddVisioTerminal(visio::Drawing& drawing, const std::string& text, double x, double y);
// The stencil's "Decision" 2 bw × 2 bh, top vertex (x, y).
void AddVisioDecision(visio::Drawing& drawing, const std::string& text, double x, double y);
// A rectangle w × (h - sv) from (x - bw, y); with bars, two lines 5 units inside its sides.
void AddVisioProcessBox(visio::Drawing& drawing, const std::string& text, bool bars, double x, double y, double w,
                        double h);
// A rectangle w × h from (x - bw, y) holding an empty line and the text.
void AddVisioDetailBox(visio::Drawing& drawing, const std::string& text, double x, double y, double w, double h);
// An invisible rectangle holding text.
void AddVisioLabel(visio::Drawing& drawing, const std::string& text, double l, double t, double w, double h);
// kind 0 the TRY head, 1 a CATCH or FINALLY head (with an inner bar when bar is set), 2 the TRY
// END, at top centre (x, y), each with its connector down the gap below it.
void AddVisioTryShape(visio::Drawing& drawing, const std::string& text, bool bar, double x, double y, int kind);
// A rectangle with the template's outline and no fill, holding text.
void AddVisioNoFillBox(visio::Drawing& drawing, const std::string& text, double l, double t, double w, double h);
// An invisible rectangle holding text.
void AddVisioLabelRect(visio::Drawing& drawing, const std::string& text, double l, double t, double w, double h);
