// The bitmap export of the main window, as the command runs it: a chart too large for the format is
// drawn again smaller, then painted and written. Two charts: the fully expanded NS chart of the one
// large class of a ~1 MB PHP file (ORVANE_BENCH_PHP names a real file to use instead of the
// generated one; bench/fetch_real_php.sh unpacks tcpdf.php), and the chart of ifs nested as deep as
// the layouts take, with the first view of it and its scrolling. ORVANE_BENCH_BMP names the file
// to write and keep, for comparing exports (otherwise a file in /tmp, removed afterwards).
#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "CodeView.h"
#include "FileDialogSeam.h"
#include "LargestNode.h"
#include "Main.h"
#include "MessageSeam.h"
#include "OneClassPhp.h"
#include "PaintView.h"
#include "SysVars.h"

namespace {

const char* NamedBitmapFile() {
  const char* named = std::getenv("ORVANE_BENCH_BMP");
  return named && *named ? named : nullptr;
}

std::string BitmapFileName() {
  return NamedBitmapFile() ? NamedBitmapFile()
                           : (std::filesystem::temp_directory_path() / "orvane_bitmap_export_bench.bmp").string();
}

// The main window with fileName open and the chart of its largest top-level node fully expanded, as
// a flowchart or an NS chart.
class OpenedChart {
 public:
  OpenedChart(const std::string& fileName, bool flowChart) {
    MainForm = &form_;
    form_.show();
    // After the form has loaded its settings: the language modules, and the chart kind.
    AppDir = std::string(ORVANE_BENCH_BIN_DIR) + "/";
    GlobalConfig.DefaultChartType = flowChart ? 0 : 1;
    dialogs_.Answer({QString::fromStdString(fileName)});
    form_.MenuItem_Open->trigger();
    view_ = form_.ActiveView();
    if (!view_ || view_->TreeView->topLevelItem(0) == nullptr) {
      const std::vector<std::string> texts = quiet_.Texts();
      error_ = "the file did not open: " + (texts.empty() ? "" : texts.front());
      return;
    }
    nodes_ = SelectLargestTopLevelNode(*view_->TreeView);
    view_->PopItem_FullExpandNodeClick();
    QApplication::processEvents();
  }
  ~OpenedChart() { MainForm = nullptr; }

  const std::string& Error() const { return error_; }
  TForm_View& View() { return *view_; }

  // Writes the bitmap file as the command does.
  void ExportBitmap(const std::string& bitmap) {
    dialogs_.Answer({QString::fromStdString(bitmap)});
    form_.MenuItem_ExportBitmap->trigger();
  }

  void Report(benchmark::State& state, const std::string& bitmap) {
    state.counters["nodes"] = nodes_;
    state.counters["flowchart"] = view_->SpTBXItem_FlowChart->isChecked();
    state.counters["scale"] = view_->LastLayout.Scale;
    state.counters["width"] = view_->Image.width();
    state.counters["height"] = view_->Image.height();
    state.counters["file_MB"] = double(std::filesystem::file_size(bitmap)) / 1e6;
    state.counters["cores"] = std::thread::hardware_concurrency();
    // The message of an export drawn smaller names the scale written.
    if (const std::vector<std::string> texts = quiet_.Texts(); !texts.empty()) state.SetLabel(texts.back());
  }

 private:
  platform::MessageRecorder quiet_;
  platform::FileDialogRecorder dialogs_;
  TMainForm form_;
  TForm_View* view_ = nullptr;
  int nodes_ = 0;
  std::string error_;
};

void BM_ExportBitmapOfClass(benchmark::State& state) {
  OpenedChart chart(LargeOneClassFile(), false);
  if (!chart.Error().empty()) return state.SkipWithError(chart.Error().c_str());
  const std::string bitmap = BitmapFileName();
  for (auto _ : state) chart.ExportBitmap(bitmap);
  chart.Report(state, bitmap);
  if (!NamedBitmapFile()) std::filesystem::remove(bitmap);
}
BENCHMARK(BM_ExportBitmapOfClass)->Iterations(1)->Unit(benchmark::kMillisecond);

// A file of ifs nested levels deep, each holding the next, written to a temporary file.
std::string NestedIfsFile(int levels) {
  const std::string fileName =
      (std::filesystem::temp_directory_path() / ("orvane_nested_ifs_" + std::to_string(levels) + ".php")).string();
  std::ofstream file(fileName, std::ios::binary);
  file << "<?php\n";
  for (int i = 0; i < levels; ++i) file << "if ($a) {\n";
  for (int i = 0; i < levels; ++i) file << "}\n";
  return fileName;
}

// Arguments: the ifs nested (two chart levels each: the if and its branch), and 1 for a flowchart
// or 0 for an NS chart.
void BM_ExportBitmapOfNestedIfs(benchmark::State& state) {
  OpenedChart chart(NestedIfsFile(int(state.range(0))), state.range(1) != 0);
  if (!chart.Error().empty()) return state.SkipWithError(chart.Error().c_str());
  const std::string bitmap = BitmapFileName();
  for (auto _ : state) chart.ExportBitmap(bitmap);
  chart.Report(state, bitmap);
  if (!NamedBitmapFile()) std::filesystem::remove(bitmap);
}
BENCHMARK(BM_ExportBitmapOfNestedIfs)
    ->ArgsProduct({{1250, 2500, 5000}, {1, 0}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The window's view of the chart of nested ifs at its top-left, from tiles not painted yet; then,
// with that view painted, the view scrolled down or to the right by a tile, which shows tiles not
// painted yet. Arguments: those of the export,
// and 0 for the first view, 1 for the scroll down, 2 for the scroll to the right.
void BM_ViewOfNestedIfs(benchmark::State& state) {
  OpenedChart chart(NestedIfsFile(int(state.range(0))), state.range(1) != 0);
  if (!chart.Error().empty()) return state.SkipWithError(chart.Error().c_str());
  TForm_View& view = chart.View();
  const QRect first(0, 0, 1920, 1080);
  const QPoint step = state.range(2) == 1 ? QPoint(0, ChartTiles::kTileSide) : QPoint(ChartTiles::kTileSide, 0);
  for (auto _ : state) {
    state.PauseTiming();
    ChartTiles image;
    view.DrawCopyAtScale(image, view.LastLayout.Scale);
    if (state.range(2) != 0) PaintView(image, first);
    state.ResumeTiming();
    PaintView(image, state.range(2) == 0 ? first : first.translated(step));
  }
}
BENCHMARK(BM_ViewOfNestedIfs)->ArgsProduct({{1250, 2500, 5000}, {1, 0}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

}  // namespace
