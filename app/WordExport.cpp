// Tool > "Export chart as Ms Word file": the active window's chart as a Word document.
#include "Main.h"

platform::FileDialogRequest TMainForm::SaveDialog_Word() {
  platform::FileDialogRequest dialog;
  dialog.kind = platform::FileDialogRequest::Kind::Save;
  dialog.title = "Export chart as Ms Word file";
  dialog.filters = {{"Word document (*.docx)", "*.docx"}};
  dialog.defaultExtension = "docx";
  return dialog;
}

void TMainForm::MenuItem_ExportWordClick() {
  ChartWriters writers;
  writers.FlowChart = [this](XmlNode node, const std::string& fileName, TKxConfig config) {
    ExportFlowChartToWord(Form_ExportWord, node, fileName, config);
  };
  writers.NSChart = [this](XmlNode node, const std::string& fileName, TKxConfig config) {
    ExportNSChartToWord(Form_ExportWord, node, fileName, config);
  };
  writers.RepaintFirst = true;
  RunExportCommand(SaveDialog_Word(), writers);
}
