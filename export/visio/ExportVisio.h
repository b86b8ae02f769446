// Charts into a Visio drawing: the export form with its drawing application and settings, and the
// shape routines the flowchart and NS chart writers draw with. Layout coordinates (x right, y down,
// in image units) go onto the page at (x / 100, 8.4 - y / 100) inches; a box is l, t, w, h.
#pragma once

#include <QPointF>

#include <initializer_list>
#include <memory>
#include <string>

#include "SysRecords.h"
#include "VisioModel.h"

// The export's drawing application and its copy of the settings, kept until the next export.
struct TForm_ExportVisio {
  std::unique_ptr<visio::Application> Visio;
  TKxConfig Config;
};

// The export form of the program, created at start-up.
extern TForm_ExportVisio Form_ExportVisio;

// Starts the application with a new drawing from the flowchart template, keeps config, and draws
// the START terminal centred at x with its line down to the chart's top.
void StartVisioExport(TForm_ExportVisio& form, const TKxConfig& config, double x);
// Saves the drawing as fileName, quits the application and reports success.
void FinishVisioExport(TForm_ExportVisio& form, const std::string& fileName);

// kind 1 a rectangle, 2 the stencil's "Decision"; placed at the box.
void AddVisioShape(TForm_ExportVisio& form, int kind, double l, double t, double w, double h);
// The four placement cells of the last shape.
void PlaceLastShape(TForm_ExportVisio& form, double l, double t, double w, double h);
// The last shape's text and character size; nothing on an empty page.
void SetLastShapeText(TForm_ExportVisio& form, const std::string& text);
void HideLastShapeLine(TForm_ExportVisio& form);
void HideLastShapeFill(TForm_ExportVisio& form);
void AddVisioLine(TForm_ExportVisio& form, double x1, double y1, double x2, double y2);
// One line shape per segment, grouped into one shape (at least two points).
void AddVisioPolyline(TForm_ExportVisio& form, std::initializer_list<QPointF> points);
// A 3 × 6 triangle with its axis, tip 3 units beyond (x, y), grouped with the shape before it.
void AddVisioArrowHead(TForm_ExportVisio& form, bool down, double x, double y);
// The stencil's "Start/End" bw × bh, top centre (x, y).
void AddVisioTerminal(TForm_ExportVisio& form, const std::string& text, double x, double y);
// The stencil's "Decision" 2 bw × 2 bh, top vertex (x, y).
void AddVisioDecision(TForm_ExportVisio& form, const std::string& text, double x, double y);
// A rectangle w × (h - sv) from (x - bw, y); with bars, two lines 5 units inside its sides.
void AddVisioProcessBox(TForm_ExportVisio& form, const std::string& text, bool bars, double x, double y, double w,
                        double h);
// A rectangle w × h from (x - bw, y) holding an empty line and the text.
void AddVisioDetailBox(TForm_ExportVisio& form, const std::string& text, double x, double y, double w, double h);
// An invisible rectangle holding text.
void AddVisioLabel(TForm_ExportVisio& form, const std::string& text, double l, double t, double w, double h);
// kind 0 the TRY head, 1 a CATCH or FINALLY head (with an inner bar when bar is set), 2 the TRY
// END, at top centre (x, y), each with its connector down the gap below it.
void AddVisioTryShape(TForm_ExportVisio& form, const std::string& text, bool bar, double x, double y, int kind);
// A rectangle with the template's outline and no fill, holding text.
void AddVisioNoFillBox(TForm_ExportVisio& form, const std::string& text, double l, double t, double w, double h);
// An invisible rectangle holding text.
void AddVisioLabelRect(TForm_ExportVisio& form, const std::string& text, double l, double t, double w, double h);
