// Full expand and full collapse of the one large class of a ~1 MB PHP file in a shown document
// window, each with the redraw of the class's chart. ORVANE_BENCH_PHP names a real file to use
// instead of the generated one (bench/fetch_real_php.sh unpacks one).

#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>

#include "CodeView.h"
#include "MessageSeam.h"
#include "OneClassPhp.h"
#include "OpenPipeline.h"
#include "Settings.h"
#include "SysVars.h"

namespace {

int SubtreeSize(const QTreeWidgetItem* item) {
  int count = 1;
  for (int i = 0; i < item->childCount(); ++i) count += SubtreeSize(item->child(i));
  return count;
}

// The settings a new window takes its chart kind from: set before the window is made.
struct ChartKindConfig {
  explicit ChartKindConfig(bool flowChart) {
    GlobalConfig = StartupConfig();
    GlobalConfig.Language = 3;
    GlobalConfig.DefaultChartType = flowChart ? 0 : 1;
    AppDir = std::string(ORVANE_BENCH_BIN_DIR) + "/";
  }
  ~ChartKindConfig() { GlobalConfig.DefaultChartType = 0; }
};

// A shown window with the file open and its largest top-level node selected.
struct ClassWindow {
  explicit ClassWindow(bool flowChart) : config(flowChart) {
    view.show();
    OpenCodeFile(view, QString::fromStdString(LargeOneClassFile()), GlobalConfig);
    QTreeWidgetItem* root = view.TreeView->topLevelItem(0);
    QTreeWidgetItem* largest = root->child(0);
    for (int i = 1; i < root->childCount(); ++i)
      if (SubtreeSize(root->child(i)) > SubtreeSize(largest)) largest = root->child(i);
    view.TreeView->setCurrentItem(largest);
    nodes = SubtreeSize(largest);
    QApplication::processEvents();
  }
  ChartKindConfig config;
  platform::MessageRecorder quiet;
  TForm_View view;
  int nodes = 0;
};

// Times one command on the class, after another one that brings it back; both redraw.
void TimeCommand(benchmark::State& state, ClassWindow& window, void (TForm_View::*prepare)(),
                 void (TForm_View::*command)()) {
  for (auto _ : state) {
    state.PauseTiming();
    (window.view.*prepare)();
    QApplication::processEvents();
    state.ResumeTiming();
    (window.view.*command)();
    QApplication::processEvents();
  }
  state.counters["nodes"] = window.nodes;
  state.counters["width"] = window.view.Image.width();
  state.counters["height"] = window.view.Image.height();
}

// Arguments: 1 flowchart, 0 NS chart. The window has expanded the class before, so every text
// line is measured already.
void BM_FullExpandClass(benchmark::State& state) {
  ClassWindow window(state.range(0) != 0);
  window.view.PopItem_FullExpandNodeClick();
  TimeCommand(state, window, &TForm_View::PopItem_FullShrinkNodeClick, &TForm_View::PopItem_FullExpandNodeClick);
}
BENCHMARK(BM_FullExpandClass)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The first full expand in a new window, which measures every text line.
void BM_FirstFullExpandClass(benchmark::State& state) {
  ClassWindow window(state.range(0) != 0);
  TimeCommand(state, window, &TForm_View::PopItem_FullShrinkNodeClick, &TForm_View::PopItem_FullExpandNodeClick);
}
BENCHMARK(BM_FirstFullExpandClass)
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMillisecond);

void BM_FullCollapseClass(benchmark::State& state) {
  ClassWindow window(state.range(0) != 0);
  TimeCommand(state, window, &TForm_View::PopItem_FullExpandNodeClick, &TForm_View::PopItem_FullShrinkNodeClick);
}
BENCHMARK(BM_FullCollapseClass)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
