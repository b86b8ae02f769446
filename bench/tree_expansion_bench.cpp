// Full expand and full collapse of the one large class of a ~1 MB PHP file in a shown document
// window, each with the redraw of the class's chart; the first view painted after the layout, the
// view scrolled to the chart's END, and the peak memory with both chart kinds drawn.
// ORVANE_BENCH_PHP names a real file to use instead of the generated one (bench/fetch_real_php.sh
// unpacks one).

#include <QApplication>
#include <QPainter>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "ChartNumbers.h"
#include "ChartScrollBox.h"
#include "CodeTree.h"
#include "CodeView.h"
#include "FlowChart.h"
#include "LargestNode.h"
#include "MessageSeam.h"
#include "NSChart.h"
#include "OneClassPhp.h"
#include "OpenPipeline.h"
#include "PaintView.h"
#include "PeakMemory.h"
#include "Settings.h"
#include "SysVars.h"

namespace {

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
  explicit ClassWindow(bool flowChart) : Config(flowChart) {
    View.show();
    OpenCodeFile(View, QString::fromStdString(LargeOneClassFile()), GlobalConfig);
    Nodes = SelectLargestTopLevelNode(*View.TreeView);
    QApplication::processEvents();
  }
  ChartKindConfig Config;
  platform::MessageRecorder Quiet;
  TForm_View View;
  int Nodes = 0;
};

// Times one command on the class, after another one that brings it back; both redraw.
void TimeCommand(benchmark::State& state, ClassWindow& window, void (TForm_View::*prepare)(),
                 void (TForm_View::*command)()) {
  for (auto _ : state) {
    state.PauseTiming();
    (window.View.*prepare)();
    QApplication::processEvents();
    state.ResumeTiming();
    (window.View.*command)();
    QApplication::processEvents();
  }
  state.counters["nodes"] = window.Nodes;
  state.counters["width"] = window.View.Image.width();
  state.counters["height"] = window.View.Image.height();
}

// Arguments: 1 flowchart, 0 NS chart. The window has expanded the class before, so every text
// line is measured already.
void BM_FullExpandClass(benchmark::State& state) {
  ClassWindow window(state.range(0) != 0);
  window.View.PopItem_FullExpandNodeClick();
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

// From a layout made outside the clock, the tiles of the first view a window shows, on a screen of
// device pixel ratio range(1) / 100.
void BM_FirstViewAfterLayout(benchmark::State& state) {
  const bool flowChart = state.range(0) != 0;
  ClassWindow window(flowChart);
  window.View.PopItem_FullExpandNodeClick();
  const XmlNode node = window.View.SelectedXmlNode();
  const std::unique_ptr<TextMeasurer> measurer = MakeQtTextMeasurer();
  const QRect view(QPoint(0, 0), window.View.ScrollBox->viewport()->size());
  ChartTiles image;
  image.SetRatio(double(state.range(1)) / 100);
  for (auto _ : state) {
    state.PauseTiming();
    if (flowChart)
      DrawXmlFlowChart(node, image, GlobalConfig, *measurer);
    else
      DrawXmlNSChart(node, image, GlobalConfig, *measurer);
    state.ResumeTiming();
    PaintView(image, view);
  }
  state.counters["width"] = image.width();
  state.counters["height"] = image.height();
}
BENCHMARK(BM_FirstViewAfterLayout)->ArgsProduct({{1, 0}, {100, 200}})->Unit(benchmark::kMillisecond);

// Scrolls the window to the END terminal below the class, centred on its axis, and paints it.
void ScrollToEnd(TForm_View& view) {
  const XmlNode node = view.SelectedXmlNode();
  const bool flowChart = view.SpTBXItem_FlowChart->isChecked();
  const double axis = flowChart ? LayoutReal(node, "X") : LayoutReal(node, "X") + LayoutReal(node, "W") / 2;
  ChartScrollBox& box = *view.ScrollBox;
  box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
  box.horizontalScrollBar()->setValue(RoundHalfEven(axis) - box.viewport()->width() / 2);
  box.viewport()->repaint();
}

// The fully expanded class drawn afresh outside the clock, then scrolled to its END.
void BM_ScrollToEnd(benchmark::State& state) {
  ClassWindow window(state.range(0) != 0);
  window.View.PopItem_FullExpandNodeClick();
  for (auto _ : state) {
    state.PauseTiming();
    window.View.Redraw();
    window.View.ScrollBox->viewport()->repaint();
    state.ResumeTiming();
    ScrollToEnd(window.View);
  }
  state.counters["width"] = window.View.Image.width();
  state.counters["height"] = window.View.Image.height();
  state.counters["scale"] = window.View.LastLayout.Scale;
}
BENCHMARK(BM_ScrollToEnd)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A window that opens the file, fully expands the class as a flowchart, scrolls to its END,
// switches to the NS chart and scrolls to its END: the program's peak memory.
void BM_BothKindsPeakMemory(benchmark::State& state) {
  double peak = 0;
  for (auto _ : state) {
    ResetPeak();
    ClassWindow window(true);
    window.View.PopItem_FullExpandNodeClick();
    ScrollToEnd(window.View);
    window.View.SpTBXItem_NSChartClick();
    ScrollToEnd(window.View);
    peak = PeakMiB();
  }
  state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_BothKindsPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
