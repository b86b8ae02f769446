// The export command frame shared by the chart exports.
#include "CodeView.h"
#include "Main.h"
#include "SysVars.h"

platform::FileDialogRequest ExportSaveDialog(const QString& title, const platform::FileFilter& filter,
                                             const QString& defaultExtension) {
  platform::FileDialogRequest dialog;
  dialog.kind = platform::FileDialogRequest::Kind::Save;
  dialog.title = title;
  dialog.filters = {filter};
  dialog.defaultExtension = defaultExtension;
  return dialog;
}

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
