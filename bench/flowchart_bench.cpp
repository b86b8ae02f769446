// Flowchart layout and drawing of generated functions, in nodes per second.
#include <benchmark/benchmark.h>

#include <QRect>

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
    ->ArgsProduct({{1250, 2500, 5000, 10000}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The drawing as the document window makes it: the layout passes towards MaxWidth × MaxHeight, then
// the tiles of the first view.
void BM_DrawXmlFlowChart(benchmark::State& state) {
  GlobalConfig = StartupConfig();
  pugi::xml_document doc;
  XmlNode top = MakeMixedFunction(doc, int(state.range(0)));
  const std::unique_ptr<TextMeasurer> measurer = MakeQtTextMeasurer();
  ChartTiles image;
  ChartLayoutResult result;
  for (auto _ : state) {
    result = DrawXmlFlowChart(top, image, StartupConfig(), *measurer);
    image.Prepare(QRect(0, 0, 1200, 900));
  }
  state.SetItemsProcessed(state.iterations() * CountNodes(top));
  state.SetComplexityN(CountNodes(top));
  state.counters["image_height"] = image.height();
  state.counters["scale"] = result.Scale;
}
BENCHMARK(BM_DrawXmlFlowChart)
    ->ArgsProduct({{1250, 2500, 5000, 10000}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
