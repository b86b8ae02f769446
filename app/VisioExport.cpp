// Tool > "Export chart as Visio file": the selected node's chart as a .vsdx drawing.
#include "Main.h"
#include "VisioFlowChart.h"
#include "VisioNSChart.h"

platform::FileDialogRequest TMainForm::SaveVisioDialog() {
  return ExportSaveDialog("Export chart as Visio file", {"Ms Visio document", "*.vsdx"}, "vsdx");
}

void TMainForm::MenuItem_ExportVisioClick() {
  RunExportCommand(SaveVisioDialog(), {ExportFlowChartToVisio, ExportNSChartToVisio});
}
