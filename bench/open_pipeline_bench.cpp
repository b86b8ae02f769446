// Opening a PHP file of 3,200 lines into a document window through the real language modules, and
// clicking on the fully expanded chart of its largest function.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

#include "CodeView.h"
#include "MessageSeam.h"
#include "OpenPipeline.h"
#include "Settings.h"
#include "SysVars.h"

namespace {

// Every benchmark in this file calls this first, so each one starts from the startup settings and
// no change made by an earlier one carries over.
void UsePhpSettings() {
  GlobalConfig = StartupConfig();
  GlobalConfig.Language = 3;
  AppDir = std::string(ORVANE_BENCH_BIN_DIR) + "/";
}

const QString kLargeFile = QString(ORVANE_BENCH_SOURCE_DIR) + "/tests/data/app/warehouse.php";

void BM_OpenLargePhpFile(benchmark::State& state) {
  UsePhpSettings();
  // Declared outside the timed loop, so it stays alive across every open.
  platform::MessageRecorder quiet;
  for (auto _ : state) {
    // A new view each iteration, so every open starts from an empty window and the view's
    // destruction is timed as well.
    TForm_View view;
    OpenCodeFile(view, kLargeFile, GlobalConfig);
    benchmark::DoNotOptimize(view.TreeView->topLevelItem(0));
  }
}
BENCHMARK(BM_OpenLargePhpFile)->Unit(benchmark::kMillisecond);

// Arguments: 1 flowchart, 0 NS chart.
void BM_ClickOnLargeChart(benchmark::State& state) {
  UsePhpSettings();
  platform::MessageRecorder quiet;
  // Argument 1 sets DefaultChartType 0 (flowchart) and argument 0 sets it to 1 (NS chart).
  GlobalConfig.DefaultChartType = state.range(0) ? 0 : 1;
  TForm_View view;
  OpenCodeFile(view, kLargeFile, GlobalConfig);
  QTreeWidgetItem* root = view.TreeView->topLevelItem(0);
  // Picks the top-level child with the most direct children, and on a tie keeps the first one;
  // this relies on the root having at least one child.
  QTreeWidgetItem* largest = root->child(0);
  for (int i = 1; i < root->childCount(); ++i)
    if (root->child(i)->childCount() > largest->childCount()) largest = root->child(i);
  view.TreeView->setCurrentItem(largest);
  // The chart is fully expanded outside the timed loop, so only the clicks on it are timed.
  view.PopItem_FullExpandNodeClick();
  // A fixed seed gives every run the same sequence of click points.
  std::mt19937 random(3);
  // uniform_int_distribution includes both bounds, hence width() - 1 and height() - 1, which keeps
  // every click inside the image.
  std::uniform_int_distribution<int> x(0, view.Image.width() - 1), y(0, view.Image.height() - 1);
  for (auto _ : state) view.ImageMouseDown(x(random), y(random));
  state.counters["width"] = view.Image.width();
  state.counters["height"] = view.Image.height();
  // Sets DefaultChartType back to 0, the value it had after UsePhpSettings with argument 1.
  GlobalConfig.DefaultChartType = 0;
}
BENCHMARK(BM_ClickOnLargeChart)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
