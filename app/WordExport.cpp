// Tool > "Export chart as Ms Word file": the active window's chart as a Word document.
#include "ExportWord.h"
#include "Main.h"

platform::FileDialogRequest TMainForm::SaveDialog_Word() {
  return ExportSaveDialog("Export chart as Ms Word file", {"Word document (*.docx)", "*.docx"}, "docx");
}

void TMainForm::MenuItem_ExportWordClick() {
  RunExportCommand(SaveDialog_Word(), {ExportFlowChartToWord, ExportNSChartToWord, true});
}
