// Word export of flowcharts and NS charts: the screen's chart walks make shape records, one layout
// unit to the point, all in one group, which the package writer saves as a .docx under a file name.
#pragma once

#include <QPointF>

#include <initializer_list>
#include <string>

#include "ScaledSizes.h"
#include "SysRecords.h"
#include "WordDrawing.h"
#include "XmlDoc.h"

// One export's chart as it is written: the settings, the bare sizes the shape routines draw with,
// and the drawing they add to, whose document font size and text style come from the settings.
struct WordChart {
  explicit WordChart(const TKxConfig& settings);

  TKxConfig Config;
  ScaledSizes Sizes;
  word::WordDrawing Drawing;
};

// The chart of node with its START and END terminals: the flowchart's after the chart, the NS
// chart's before it.
void WriteFlowChartWord(WordChart& chart, XmlNode node);
void WriteNSChartWord(WordChart& chart, XmlNode node);

// The chart walks of the screen on the shape routines: the node's figure and those of its shown
// descendants, in drawing order.
void WriteFlowNodeWord(WordChart& chart, XmlNode node);
void WriteNSNodeWord(WordChart& chart, XmlNode node);

// Writes node's chart as a .docx named fileName and shows the success message. Throws (writing
// nothing) NoLayoutError when the chart was not laid out, ChartSizeError when its size cannot be drawn,
// ExportError when the file cannot be written.
void ExportFlowChartToWord(XmlNode node, const std::string& fileName, TKxConfig settings);
void ExportNSChartToWord(XmlNode node, const std::string& fileName, TKxConfig settings);

// The shape routines of both writers, in points; each adds after the shapes already there.
void AddWordPolyline(WordChart& chart, std::initializer_list<QPointF> points);
// An open arrowhead of fixed size, its tip at (x, y + 3) pointing down, or at (x, y - 3) pointing up.
void AddWordArrowHead(WordChart& chart, bool down, double x, double y);
// A process box (a box with inner vertical lines when predefined) 2 BW by BH, centred on x.
void AddWordBox(WordChart& chart, const std::string& text, bool predefined, double x, double y);
void AddWordDecision(WordChart& chart, const std::string& text, double x, double y);
void AddWordTerminal(WordChart& chart, const std::string& text, double x, double y);
// A code box whose statement text is left-aligned.
void AddWordDetailBox(WordChart& chart, const std::string& text, double x, double y, double width, double height);
void AddWordTextBox(WordChart& chart, const std::string& text, bool flag, double left, double top, double width,
                    double height);
void HideLastWordShape(WordChart& chart);
void AddWordLabel(WordChart& chart, const std::string& text, double left, double top, double width, double height);
// A bold label over the bounding box of the last shape, without line, its fill 60 % transparent.
void AddWordLabelOverLast(WordChart& chart, const std::string& text);
// kind 0 TRY, 1 CATCH or FINALLY (flag: with the inner line), 2 TRY END, each with its connector.
void AddWordTryShape(WordChart& chart, const std::string& text, bool flag, double x, double y, int kind);

// Saves the chart's package as fileName and shows the success message.
void SaveWordChart(const WordChart& chart, const std::string& fileName);

// The success message of the Word export.
inline constexpr const char* kExportWordSuccess = "\r\r   ---   Export Word successfully!   ---   \r\r";
