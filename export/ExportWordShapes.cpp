// The Word export's steps around the writers and the shape routines both writers use.
#include <algorithm>
#include <cmath>

#include "ChartNumbers.h"
#include "ExportFigures.h"
#include "ExportFile.h"
#include "ExportLayout.h"
#include "ExportWord.h"

using word::AutoShapeType;
using word::WordShape;

// Holds one export's document, settings and anchor from StartWordExport until FinishWordExport.
TForm_ExportWord Form_ExportWord;

namespace {

// Valid only while a document exists, that is, between StartWordExport and the reset in
// FinishWordExport.
word::WordShapes& Shapes(TForm_ExportWord& form) { return form.WordDocument->Shapes(); }

// The Word text style on a shape's text frame.
void SetWordText(const TForm_ExportWord& form, WordShape& shape, const std::string& text) {
  // The size is 0.8 of FontSize times Scale, so size 10 at scale 1.5 gives 12. Margins are zeroed
  // and the text centred, which AddWordDetailBox overrides afterwards.
  word::WordTextFrame& frame = shape.TextFrame();
  frame.Font().SetColor(form.Config.FontColor);
  // A chart drawn very small would ask for less than Word's smallest size.
  frame.Font().SetSize(std::max(word::kMinFontSize, double(form.Config.FontSize) * form.Config.Scale * 0.8));
  frame.Font().SetName(form.Config.FontName);
  frame.SetText(text);
  frame.SetMarginLeft(0);
  frame.SetMarginTop(0);
  frame.SetMarginRight(0);
  frame.SetMarginBottom(0);
  frame.SetAlignment(word::ParagraphAlignment::Center);
}

WordShape& AddTextShape(TForm_ExportWord& form, AutoShapeType type, const std::string& text, double left,
                        double top, double width, double height) {
  // Every shape is anchored to the one paragraph taken in StartWordExport.
  WordShape& shape = Shapes(form).AddShape(type, left, top, width, height, form.Anchor);
  SetWordText(form, shape, text);
  return shape;
}

}  // namespace

void StartWordExport(TForm_ExportWord& form, const TKxConfig& settings) {
  // A copy, so every later shape routine reads this export's settings.
  form.Config = settings;
  form.WordDocument = std::make_unique<word::WordDocument>();
  form.WordDocument->SetContentFontSize(
      std::max(word::kMinFontSize, double(RoundHalfEven(double(settings.FontSize) * settings.Scale))));
  form.Anchor = form.WordDocument->ParagraphRange();
}

void FinishWordExport(TForm_ExportWord& form, const std::string& fileName) {
  // All shapes are grouped into one before the save.
  Shapes(form).SelectAll();
  Shapes(form).GroupSelection();
  form.WordDocument->SaveAs(fileName);
  form.WordDocument->Close();
  // After this reset, no shape routine may run until the next StartWordExport.
  form.WordDocument.reset();
  ShowExportSuccess(kExportWordSuccess);
}

void ExportFlowChartToWord(TForm_ExportWord& form, XmlNode node, const std::string& fileName, TKxConfig settings) {
  // Only the layout attributes are checked, not the chart sizes; a missing layout throws before
  // any document is made.
  RequireChartLayout(node);
  StartWordExport(form, settings);
  WriteFlowChartWord(form, node);
  FinishWordExport(form, fileName);
}

void ExportNSChartToWord(TForm_ExportWord& form, XmlNode node, const std::string& fileName, TKxConfig settings) {
  RequireChartLayout(node);
  StartWordExport(form, settings);
  WriteNSChartWord(form, node);
  FinishWordExport(form, fileName);
}

void AddWordPolyline(TForm_ExportWord& form, const std::vector<double>& coordinates) {
  // An odd trailing coordinate is dropped by the halving, and the coordinates are narrowed to
  // float.
  std::vector<word::WordPoint> points(coordinates.size() / 2);
  for (size_t i = 0; i < points.size(); ++i) points[i] = {float(coordinates[2 * i]), float(coordinates[2 * i + 1])};
  Shapes(form).AddPolyline(points, form.Anchor);
}

void AddWordPolyline(TForm_ExportWord& form, std::initializer_list<QPointF> points) {
  std::vector<double> coordinates;
  coordinates.reserve(2 * points.size());
  for (const QPointF& point : points) coordinates.insert(coordinates.end(), {point.x(), point.y()});
  AddWordPolyline(form, coordinates);
}

void AddWordArrowHead(TForm_ExportWord& form, bool down, double x, double y) {
  // Down at (10, 20): tip (10, 23), corners (8.5, 17) and (11.5, 17), the tip again, then the base
  // middle (10, 17), as ArrowHeadOutline orders them.
  const double d = down ? 1 : -1;  // the tip's side
  AddWordPolyline(form, {x, y + 3 * d, x - 1.5, y - 3 * d, x + 1.5, y - 3 * d, x, y + 3 * d, x, y - 3 * d});
}

void AddWordBox(TForm_ExportWord& form, const std::string& text, bool predefined, double x, double y) {
  const ScaledSizes s = BareScaledSizes(form.Config);
  // Spans x - BW to x + BW, with its top at y.
  AddTextShape(form, predefined ? AutoShapeType::FlowchartPredefinedProcess : AutoShapeType::FlowchartProcess, text,
               x - s.BW, y, 2 * s.BW, s.BH);
}

void AddWordDecision(TForm_ExportWord& form, const std::string& text, double x, double y) {
  const ScaledSizes s = BareScaledSizes(form.Config);
  // Twice the box height, with the same width.
  AddTextShape(form, AutoShapeType::FlowchartDecision, text, x - s.BW, y, 2 * s.BW, 2 * s.BH);
}

void AddWordTerminal(TForm_ExportWord& form, const std::string& text, double x, double y) {
  const ScaledSizes s = BareScaledSizes(form.Config);
  // Half a box wide, centred on x, with bold text.
  AddTextShape(form, AutoShapeType::FlowchartTerminator, text, x - s.BW / 2, y, s.BW, s.BH)
      .TextFrame()
      .Font()
      .SetBold(true);
}

void AddWordDetailBox(TForm_ExportWord& form, const std::string& text, double x, double y, double width,
                      double height) {
  // The left edge is x - BW; the width and height come from the caller.
  word::WordTextFrame& frame =
      AddTextShape(form, AutoShapeType::FlowchartProcess, text, x - BareScaledSizes(form.Config).BW, y, width, height)
          .TextFrame();
  frame.SetAlignment(word::ParagraphAlignment::Left);
  // A 5-point left margin, set after SetWordText zeroed all margins.
  frame.SetMarginLeft(5);
}

// The flag is ignored.
void AddWordTextBox(TForm_ExportWord& form, const std::string& text, bool, double left, double top, double width,
                    double height) {
  AddTextShape(form, AutoShapeType::FlowchartProcess, text, left, top, width, height);
}

void HideLastWordShape(TForm_ExportWord& form) {
  // Shapes are counted from 1, so Count is the last one; at least one shape must exist.
  WordShape& last = Shapes(form).Item(Shapes(form).Count());
  last.Line().SetVisible(false);
  last.Fill().SetVisible(false);
}

void AddWordLabel(TForm_ExportWord& form, const std::string& text, double left, double top, double width,
                  double height) {
  AddWordTextBox(form, text, false, left, top, width, height);
  HideLastWordShape(form);
}

void AddWordLabelOverLast(TForm_ExportWord& form, const std::string& text) {
  // Copied: adding a shape may move the last one.
  const WordShape last = Shapes(form).Item(Shapes(form).Count());
  // Inset 1 point on every side: a shape of 100 x 40 at (10, 20) gives a label of 98 x 38 at (11,
  // 21).
  WordShape& label = AddTextShape(form, AutoShapeType::FlowchartProcess, text, last.Left() + 1, last.Top() + 1,
                                  last.Width() - 2, last.Height() - 2);
  label.Line().SetVisible(false);
  label.Fill().SetTransparency(0.6);
  label.TextFrame().Font().SetBold(true);
}

void AddWordTryShape(TForm_ExportWord& form, const std::string& text, bool flag, double x, double y, int kind) {
  const ScaledSizes s = BareScaledSizes(form.Config);
  const double bw = s.BW, bh = s.BH, sv = s.SV;
  // A kind outside 0 to 2 adds nothing.
  if (kind < 0 || kind > 2) return;
  TryOutline(kind, x, y, bw, bh, [&form](std::initializer_list<QPointF> points) { AddWordPolyline(form, points); });
  // The outline just added is the last shape, so the label covers it.
  AddWordLabelOverLast(form, text);
  // The inner line sits 5 points right of the left edge and is added after the label, so it lies
  // above it.
  if (kind == 1 && flag) AddWordPolyline(form, {x - bw + 5, y, x - bw + 5, y + bh});
  // A connector SV long, down from the shape's bottom.
  AddWordPolyline(form, {x, y + bh, x, y + bh + sv});
}
