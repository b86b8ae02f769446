// Tool > "Export chart as SVG file" and "Export chart as XML file", through the export frame.
#include "ExportSVG.h"
#include "ExportXML.h"
#include "Main.h"

namespace {

platform::FileDialogRequest SaveDialog(const char* title, const char* label, const char* extension) {
  platform::FileDialogRequest dialog;
  dialog.kind = platform::FileDialogRequest::Kind::Save;
  dialog.title = title;
  dialog.filters = {{label, QString("*.") + extension}};
  dialog.defaultExtension = extension;
  return dialog;
}

}  // namespace

platform::FileDialogRequest TMainForm::SaveDialog_SVG() {
  return SaveDialog("Export chart as SVG file", "SVG document(*.svg)", "svg");
}

platform::FileDialogRequest TMainForm::SaveDialog_XML() {
  return SaveDialog("Export chart as XML file", "XML document(*.xml)", "xml");
}

void TMainForm::MenuItem_ExportSVGClick() {
  RunExportCommand(SaveDialog_SVG(), {ExportFlowChartToSVG, ExportNSChartToSVG});
}

void TMainForm::MenuItem_ExportXMLClick() {
  RunExportCommand(SaveDialog_XML(), {ExportChartToXML, ExportChartToXML, true});
}
