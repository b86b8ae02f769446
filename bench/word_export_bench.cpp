// Word export of generated functions' flowcharts and NS charts, in nodes per second: the shapes,
// the document part and the zipped package; peak_MiB is the most memory the exports add to what the
// program already holds (the largest case has the node count of a large real class).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>

#include "ExportWord.h"
#include "LaidOutChart.h"
#include "MessageSeam.h"
#include "PeakMemory.h"
#include "Settings.h"
#include "SysVars.h"
#include "generated_charts.h"

namespace {

void BM_ExportChartToWord(benchmark::State& state, bool flowChart) {
  GlobalConfig = StartupConfig();
  pugi::xml_document doc;
  XmlNode top = MakeMixedFunction(doc, int(state.range(0)));
  const TKxConfig config = LayOutForExport(top, flowChart);
  platform::MessageRecorder quiet;
  const std::string file = "/tmp/orvane-word-bench-" + std::to_string(getpid()) + ".docx";
  ResetPeak();
  const double held = ResidentMiB();
  for (auto _ : state) {
    if (flowChart)
      ExportFlowChartToWord(top, file, config);
    else
      ExportNSChartToWord(top, file, config);
  }
  state.counters["peak_MiB"] = PeakMiB() - held;
  std::remove(file.c_str());
  state.SetItemsProcessed(state.iterations() * CountNodes(top));
  state.SetComplexityN(CountNodes(top));
}
BENCHMARK_CAPTURE(BM_ExportChartToWord, flowchart, true)
    ->ArgsProduct({{1250, 2500, 5000, 14830}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_ExportChartToWord, nschart, false)
    ->ArgsProduct({{1250, 2500, 5000, 14830}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
