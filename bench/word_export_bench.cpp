// Word export of generated functions' flowcharts and NS charts, in nodes per second: the document
// model, the document part and the zipped package.
#include <benchmark/benchmark.h>

#include <QImage>

#include <cstdio>
#include <unistd.h>

#include "ExportWord.h"
#include "FlowChart.h"
#include "MessageSeam.h"
#include "NSChart.h"
#include "Settings.h"
#include "SysVars.h"
#include "generated_charts.h"

namespace {

void BM_ExportChartToWord(benchmark::State& state, bool flowChart) {
  GlobalConfig = StartupConfig();
  pugi::xml_document doc;
  XmlNode top = MakeMixedFunction(doc, int(state.range(0)));
  QImage image;
  // The export takes the scale the chart was drawn at, which the image limits may have reduced.
  TKxConfig config = StartupConfig();
  config.Scale = (flowChart ? DrawXmlFlowChart(top, image, config) : DrawXmlNSChart(top, image, config)).Scale;
  platform::MessageRecorder quiet;
  const std::string file = "/tmp/orvane-word-bench-" + std::to_string(getpid()) + ".docx";
  TForm_ExportWord form;
  for (auto _ : state) {
    if (flowChart) ExportFlowChartToWord(form, top, file, config);
    else ExportNSChartToWord(form, top, file, config);
  }
  std::remove(file.c_str());
  state.SetItemsProcessed(state.iterations() * CountNodes(top));
  state.SetComplexityN(CountNodes(top));
}
BENCHMARK_CAPTURE(BM_ExportChartToWord, flowchart, true)
    ->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_ExportChartToWord, nschart, false)
    ->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
