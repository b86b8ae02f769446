// Word export of flowcharts and NS charts: the chart becomes a new Word document made of shapes,
// one layout unit to the point, grouped into one and saved under a file name.
#pragma once

#include <QPointF>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "SysRecords.h"
#include "XmlDoc.h"
#include "word/WordDocument.h"

// The state of the current Word export.
struct TForm_ExportWord {
  std::unique_ptr<word::WordDocument> WordDocument;  // the document of the current export
  TKxConfig Config;                                  // the settings of the current export
  word::WordRange Anchor;                            // the paragraph every shape is anchored to
};

// The one form of the program's Word exports.
extern TForm_ExportWord Form_ExportWord;

// The steps that both exports share: StartWordExport copies the settings, makes a new document,
// sets its whole-range font size and takes the anchor; the writers add the chart of node with its
// START and END terminals; FinishWordExport groups every shape, saves the document under fileName,
// closes it and shows the success message.
void StartWordExport(TForm_ExportWord& form, const TKxConfig& settings);
void WriteFlowChartWord(TForm_ExportWord& form, XmlNode node);
void WriteNSChartWord(TForm_ExportWord& form, XmlNode node);
void FinishWordExport(TForm_ExportWord& form, const std::string& fileName);

// The chart walks of the screen on the shape routines: the node's figure and those of its shown
// descendants, in drawing order.
void WriteFlowNodeWord(TForm_ExportWord& form, XmlNode node);
void WriteNSNodeWord(TForm_ExportWord& form, XmlNode node);

void ExportFlowChartToWord(TForm_ExportWord& form, XmlNode node, const std::string& fileName, TKxConfig settings);
void ExportNSChartToWord(TForm_ExportWord& form, XmlNode node, const std::string& fileName, TKxConfig settings);

// The shape routines of both writers, in points; each adds after the shapes already there.
// Polyline through the points of the list x0, y0, x1, y1, ...
void AddWordPolyline(TForm_ExportWord& form, const std::vector<double>& coordinates);
// The same through the chart walk's points.
void AddWordPolyline(TForm_ExportWord& form, std::initializer_list<QPointF> points);
// An open arrowhead of fixed size, its tip at (x, y + 3) pointing down, or at (x, y - 3) pointing up.
void AddWordArrowHead(TForm_ExportWord& form, bool down, double x, double y);
// A process box (a box with inner vertical lines when predefined) 2 BW by BH, centred on x.
void AddWordBox(TForm_ExportWord& form, const std::string& text, bool predefined, double x, double y);
void AddWordDecision(TForm_ExportWord& form, const std::string& text, double x, double y);
void AddWordTerminal(TForm_ExportWord& form, const std::string& text, double x, double y);
// A code box whose statement text is left-aligned.
void AddWordDetailBox(TForm_ExportWord& form, const std::string& text, double x, double y, double width,
                      double height);
void AddWordTextBox(TForm_ExportWord& form, const std::string& text, bool flag, double left, double top,
                    double width, double height);
void HideLastWordShape(TForm_ExportWord& form);
void AddWordLabel(TForm_ExportWord& form, const std::string& text, double left, double top, double width,
                  double height);
// A bold label over the bounding box of the last shape, without line, its fill 60 % transparent.
void AddWordLabelOverLast(TForm_ExportWord& form, const std::string& text);
// kind 0 TRY, 1 CATCH or FINALLY (flag: with the inner line), 2 TRY END, each with its connector.
void AddWordTryShape(TForm_ExportWord& form, const std::string& text, bool flag, double x, double y, int kind);

// The success message of the Word export.
inline constexpr const char* kExportWordSuccess = "\r\r   ---   Export Word successfully!   ---   \r\r";
