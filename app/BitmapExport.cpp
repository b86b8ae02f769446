// Tool > "Export chart as Bitmap file": the active window's chart image, as shown, into a BMP file.
#include "BitmapFile.h"
#include "CodeView.h"
#include "ExportFile.h"
#include "ExportLayout.h"
#include "Main.h"
#include "MessageSeam.h"

namespace {

QString ScaleText(float scale) { return QString::number(double(scale), 'g', 4); }

}  // namespace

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
  if (BitmapHolds(view->Image.size())) return WriteChartBitmap(fileName, view->Image);
  // Too large for the format: the same chart, frame included, at the largest scale it holds.
  ChartTiles smaller;
  const ChartLayoutResult layout = DrawWithinBitmap(view->LastLayout, fileName,
                                                    [&](float scale) { return view->DrawCopyAtScale(smaller, scale); });
  WriteChartBitmap(fileName, smaller);
  platform::ShowMessage(("The chart is too large for a bitmap file at scale " + ScaleText(view->LastLayout.Scale) +
                         ": it was written at scale " + ScaleText(layout.Scale) + ".")
                            .toStdString());
}
