// Flowchart layout and drawing of generated functions, in nodes per second.
#include <benchmark/benchmark.h>

#include <QImage>

#include <memory>

#include "FlowChart.h"
#include "FlowLayout.h"
#include "Settings.h"
#include "SysVars.h"
#include "generated_charts.h"

namespace {

// One layout pass at scale 1 with the installed fonts (text measures are kept between passes).
void BM_FlowLayoutPass(benchmark::State& state) {
  GlobalConfig = StartupConfig();
  pugi::xml_document doc;
  XmlNode top = MakeMixedFunction(doc, int(state.range(0)));
  std::unique_ptr<TextMeasurer> measurer = MakeQtTextMeasurer();
  for (auto _ : state) benchmark::DoNotOptimize(LayoutFlowPass(top, StartupConfig(), *measurer));
  state.SetItemsProcessed(state.iterations() * CountNodes(top));
  state.SetComplexityN(CountNodes(top));
}
BENCHMARK(BM_FlowLayoutPass)
    ->Arg(1250)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The whole call as the document window makes it: a fresh measurer, the layout passes until the
// image fits MaxWidth × MaxHeight, a new image and the painting.
void BM_DrawXmlFlowChart(benchmark::State& state) {
  GlobalConfig = StartupConfig();
  pugi::xml_document doc;
  XmlNode top = MakeMixedFunction(doc, int(state.range(0)));
  QImage image;
  ChartLayoutResult result;
  for (auto _ : state) result = DrawXmlFlowChart(top, image, StartupConfig());
  state.SetItemsProcessed(state.iterations() * CountNodes(top));
  state.SetComplexityN(CountNodes(top));
  state.counters["image_height"] = image.height();
  state.counters["scale"] = result.Scale;
}
BENCHMARK(BM_DrawXmlFlowChart)
    ->Arg(1250)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
