// Tool > "Export chart as Bitmap file": the active window's chart image, as shown, into a BMP file.
#include <QBuffer>

#include "CodeView.h"
#include "ExportFile.h"
#include "ExportLayout.h"
#include "Main.h"
#include "MessageSeam.h"

platform::FileDialogRequest TMainForm::SavePictureDialog() {
  return ExportSaveDialog("Export chart as Bitmap file", {"Bitmaps (*.bmp)", "*.bmp"}, "bmp");
}

void TMainForm::MenuItem_ExportBitmapClick() {
  TForm_View* view = ActiveView();
  if (!view) return;
  const QStringList chosen = platform::ShowFileDialog(SavePictureDialog());
  if (chosen.isEmpty()) return;
  const std::string fileName = chosen.first().toStdString();
  if (view->Image.isNull()) return platform::ShowMessage(kNoChartToExport);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!view->Image.Whole().save(&buffer, "BMP"))
    throw ExportError("Cannot write " + fileName + ": the chart image cannot be encoded as a bitmap");
  WriteExportFile(fileName, std::string_view(bytes.constData(), size_t(bytes.size())));
}
