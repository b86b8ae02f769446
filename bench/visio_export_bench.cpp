// Visio export of generated functions' flowcharts and NS charts, in nodes per second: the drawing
// model, the page part and the zipped package.
#include <benchmark/benchmark.h>

#include <QImage>

#include <cstdio>
#include <unistd.h>

#include "FlowChart.h"
#include "MessageSeam.h"
#include "NSChart.h"
#include "Settings.h"
#include "SysVars.h"
#include "VisioFlowChart.h"
#include "VisioNSChart.h"
#include "generated_charts.h"

namespace {

void BM_ExportChartToVisio(benchmark::State& state, bool flowChart) {
  GlobalConfig = StartupConfig();
  pugi::xml_document doc;
  XmlNode top = MakeMixedFunction(doc, int(state.range(0)));
  QImage image;
  if (flowChart) DrawXmlFlowChart(top, image, StartupConfig());
  else DrawXmlNSChart(top, image, StartupConfig());
  platform::MessageRecorder quiet;
  const std::string file = "/tmp/orvane-visio-bench-" + std::to_string(getpid()) + ".vsdx";
  TForm_ExportVisio form;
  for (auto _ : state) {
    if (flowChart) ExportFlowChartToVisio(form, top, file, StartupConfig());
    else ExportNSChartToVisio(form, top, file, StartupConfig());
  }
  std::remove(file.c_str());
  state.SetItemsProcessed(state.iterations() * CountNodes(top));
  state.SetComplexityN(CountNodes(top));
}
BENCHMARK_CAPTURE(BM_ExportChartToVisio, flowchart, true)
    ->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_ExportChartToVisio, nschart, false)
    ->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
