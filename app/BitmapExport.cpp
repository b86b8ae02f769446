// Tool > "Export chart as Bitmap file": the active window's chart image, as shown, into a BMP file.
#include <cmath>

#include "BitmapFile.h"
#include "CodeView.h"
#include "ExportFile.h"
#include "ExportLayout.h"
#include "Main.h"
#include "MessageSeam.h"

namespace {

// How many times a chart too large for a bitmap file is drawn smaller at the most: each pass aims
// by the file's size, which the layout's whole pixels and fixed sizes make only nearly right.
constexpr int kBitmapShrinkPasses = 8;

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
  ChartLayoutResult layout = view->LastLayout;
  for (int pass = 0; !BitmapHolds({layout.ImageWidth, layout.ImageHeight}); ++pass) {
    if (pass == kBitmapShrinkPasses)
      throw ExportError("Cannot write " + fileName + ": the chart is too large for a bitmap file");
    const double bytes = double(BitmapFileBytes({layout.ImageWidth, layout.ImageHeight}));
    layout = view->DrawCopyAtScale(smaller, float(layout.Scale * std::sqrt(double(kMaxBitmapFileBytes) / bytes) * 0.995));
  }
  WriteChartBitmap(fileName, smaller);
  platform::ShowMessage(("The chart is too large for a bitmap file at scale " + ScaleText(view->LastLayout.Scale) +
                         ": it was written at scale " + ScaleText(layout.Scale) + ".")
                            .toStdString());
}
