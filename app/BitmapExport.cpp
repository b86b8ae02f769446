// Tool > "Export chart as Bitmap file": the active window's chart image, as shown, into a BMP file.
#include <stdexcept>

#include "CodeView.h"
#include "Main.h"

platform::FileDialogRequest TMainForm::SavePictureDialog() {
  return ExportSaveDialog("Export chart as Bitmap file", {"Bitmaps (*.bmp)", "*.bmp"}, "bmp");
}

void TMainForm::MenuItem_ExportBitmapClick() {
  TForm_View* view = ActiveView();
  if (!view) return;
  const QStringList chosen = platform::ShowFileDialog(SavePictureDialog());
  // A window that has drawn no chart has nothing to export.
  if (chosen.isEmpty() || view->Image.isNull()) return;
  if (!view->Image.save(chosen.first(), "BMP"))
    throw std::runtime_error("Cannot write the bitmap file " + chosen.first().toStdString());
}
