// The Tool menu's chart exports: the export command frame, the four commands that run through it,
// and the bitmap export.
#include "BitmapFile.h"
#include "BusyCursor.h"
#include "CodeView.h"
#include "ExportFile.h"
#include "ExportLayout.h"
#include "ExportSVG.h"
#include "ExportWord.h"
#include "ExportXML.h"
#include "Main.h"
#include "MessageSeam.h"
#include "SysVars.h"
#include "VisioFlowChart.h"
#include "VisioNSChart.h"

namespace {

// An export's save dialog: one filter, the extension a typed name gets, no overwrite question.
platform::FileDialogRequest ExportSaveDialog(const QString& title, const platform::FileFilter& filter,
                                             const QString& defaultExtension) {
  platform::FileDialogRequest dialog;
  dialog.Kind = platform::FileDialogKind::Save;
  dialog.Title = title;
  dialog.Filters = {filter};
  dialog.DefaultExtension = defaultExtension;
  return dialog;
}

// A drawing's scale as a message names it.
QString ScaleText(float scale) { return QString::number(double(scale), 'g', 4); }

}  // namespace

void TMainForm::RunExportCommand(const platform::FileDialogRequest& dialog, const ChartWriters& writers) {
  TForm_View* view = ActiveView();
  if (!view) return;
  if (writers.RepaintFirst) repaint();
  const QStringList chosen = platform::ShowFileDialog(dialog);
  if (chosen.isEmpty()) return;
  // A window without a usable tree and document has nothing to export.
  const XmlNode node = view->SelectedXmlNode();
  if (!node) return;
  const ChartWriter& writer = view->SpTBXItem_FlowChart->isChecked() ? writers.FlowChart : writers.NSChart;
  writer(node, chosen.first().toStdString(), writers.SettingsScale ? GlobalConfig : view->DrawnConfig());
}

// Tool > "Export chart as Ms Word file": the selected node's chart as a Word document.
platform::FileDialogRequest TMainForm::SaveDialog_Word() {
  return ExportSaveDialog("Export chart as Ms Word file", {"Word document (*.docx)", "*.docx"}, "docx");
}

void TMainForm::MenuItem_ExportWordClick() {
  RunExportCommand(SaveDialog_Word(), {ExportFlowChartToWord, ExportNSChartToWord, true});
}

// Tool > "Export chart as Visio file": the selected node's chart as a .vsdx drawing.
platform::FileDialogRequest TMainForm::SaveVisioDialog() {
  return ExportSaveDialog("Export chart as Visio file", {"Ms Visio document", "*.vsdx"}, "vsdx");
}

void TMainForm::MenuItem_ExportVisioClick() {
  RunExportCommand(SaveVisioDialog(), {ExportFlowChartToVisio, ExportNSChartToVisio});
}

// Tool > "Export chart as SVG file" and "Export chart as XML file".
platform::FileDialogRequest TMainForm::SaveDialog_SVG() {
  return ExportSaveDialog("Export chart as SVG file", {"SVG document(*.svg)", "*.svg"}, "svg");
}

platform::FileDialogRequest TMainForm::SaveDialog_XML() {
  return ExportSaveDialog("Export chart as XML file", {"XML document(*.xml)", "*.xml"}, "xml");
}

void TMainForm::MenuItem_ExportSVGClick() {
  RunExportCommand(SaveDialog_SVG(), {ExportFlowChartToSVG, ExportNSChartToSVG});
}

void TMainForm::MenuItem_ExportXMLClick() {
  // The layout attributes carry the drawn, possibly reduced, layout; Root's Scale the settings' value.
  RunExportCommand(
      SaveDialog_XML(),
      {.FlowChart = ExportChartToXML, .NSChart = ExportChartToXML, .RepaintFirst = true, .SettingsScale = true});
}

// Tool > "Export chart as Bitmap file": the active window's chart image, as shown, into a BMP file.
platform::FileDialogRequest TMainForm::SavePictureDialog() {
  return ExportSaveDialog("Export chart as Bitmap file", {"Bitmaps (*.bmp)", "*.bmp"}, "bmp");
}

void TMainForm::MenuItem_ExportBitmapClick() {
  TForm_View* view = ActiveView();
  if (!view) return;
  const QStringList chosen = platform::ShowFileDialog(SavePictureDialog());
  if (chosen.isEmpty()) return;
  const std::string fileName = chosen.first().toStdString();
  const XmlNode drawn = view->DrawnXmlNode();
  if (view->Image.isNull() || !drawn) return platform::ShowMessage(kNoChartToExport);
  RequireExportableChart(drawn, UsedSizes(view->LastLayout));
  ChartLayoutResult layout;
  {
    const BusyCursor busy;
    if (BitmapHolds(view->Image.size())) return WriteChartBitmap(fileName, view->Image);
    // Too large for the format: the same chart, frame included, at the largest scale it holds.
    ChartTiles smaller;
    layout = DrawWithinBitmap(view->LastLayout, fileName,
                              [&](float scale) { return view->DrawCopyAtScale(smaller, scale); });
    WriteChartBitmap(fileName, smaller);
  }
  platform::ShowMessage(("The chart is too large for a bitmap file at scale " + ScaleText(view->LastLayout.Scale) +
                         ": it was written at scale " + ScaleText(layout.Scale) + ".")
                            .toStdString());
}
