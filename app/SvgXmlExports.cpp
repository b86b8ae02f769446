// Tool > "Export chart as SVG file" and "Export chart as XML file", through the export frame.
#include "ExportSVG.h"
#include "ExportXML.h"
#include "Main.h"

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
  RunExportCommand(SaveDialog_XML(), {.FlowChart = ExportChartToXML,
                                      .NSChart = ExportChartToXML,
                                      .RepaintFirst = true,
                                      .SettingsScale = true});
}
