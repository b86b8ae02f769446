// The bitmap export of the main window on the fully expanded NS chart of the one large class of a
// ~1 MB PHP file, as the command runs it: a chart too large for the format is drawn again smaller,
// then painted and written. ORVANE_BENCH_PHP names a real file to use instead of the generated one
// (bench/fetch_real_php.sh unpacks tcpdf.php); ORVANE_BENCH_BMP names the file to write and keep,
// for comparing exports (otherwise a file in /tmp, removed afterwards).
#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "CodeView.h"
#include "FileDialogSeam.h"
#include "LargestNode.h"
#include "Main.h"
#include "MessageSeam.h"
#include "OneClassPhp.h"
#include "SysVars.h"

namespace {

const char* NamedBitmapFile() {
  const char* named = std::getenv("ORVANE_BENCH_BMP");
  return named && *named ? named : nullptr;
}

void BM_ExportBitmapOfClass(benchmark::State& state) {
  platform::MessageRecorder quiet;
  platform::FileDialogRecorder dialogs;
  TMainForm form;
  MainForm = &form;
  form.show();
  // After the form has loaded its settings: the language modules, and NS charts.
  AppDir = std::string(ORVANE_BENCH_BIN_DIR) + "/";
  GlobalConfig.DefaultChartType = 1;
  dialogs.Answer({QString::fromStdString(LargeOneClassFile())});
  form.MenuItem_Open->trigger();
  TForm_View* opened = form.ActiveView();
  if (!opened || opened->TreeView->topLevelItem(0) == nullptr) {
    const std::vector<std::string> texts = quiet.Texts();
    return state.SkipWithError(("the file did not open: " + (texts.empty() ? "" : texts.front())).c_str());
  }
  TForm_View& view = *opened;
  const int nodes = SelectLargestTopLevelNode(*view.TreeView);
  view.PopItem_FullExpandNodeClick();
  QApplication::processEvents();
  const std::string bitmap = NamedBitmapFile()
                                 ? NamedBitmapFile()
                                 : (std::filesystem::temp_directory_path() / "orvane_bitmap_export_bench.bmp").string();
  for (auto _ : state) {
    dialogs.Answer({QString::fromStdString(bitmap)});
    form.MenuItem_ExportBitmap->trigger();
  }
  state.counters["nodes"] = nodes;
  state.counters["flowchart"] = view.SpTBXItem_FlowChart->isChecked();
  state.counters["scale"] = view.LastLayout.Scale;
  state.counters["width"] = view.Image.width();
  state.counters["height"] = view.Image.height();
  state.counters["file_MB"] = double(std::filesystem::file_size(bitmap)) / 1e6;
  state.counters["cores"] = std::thread::hardware_concurrency();
  // The message of an export drawn smaller names the scale written.
  if (const std::vector<std::string> texts = quiet.Texts(); !texts.empty()) state.SetLabel(texts.back());
  if (!NamedBitmapFile()) std::filesystem::remove(bitmap);
  MainForm = nullptr;
}
BENCHMARK(BM_ExportBitmapOfClass)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
