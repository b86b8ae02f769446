// NS chart layout and drawing of generated functions, in nodes per second.
#include <benchmark/benchmark.h>

#include <QRect>

#include <memory>

#include "NSChart.h"
#include "NSLayout.h"
#include "Settings.h"
#include "SysVars.h"
#include "generated_charts.h"

namespace {

// One layout pass at scale 1 with the installed fonts.
void BM_NSLayout(benchmark::State& state) {
  GlobalConfig = StartupConfig();
  pugi::xml_document doc;
  XmlNode top = MakeMixedFunction(doc, int(state.range(0)));
  std::unique_ptr<TextMeasurer> measurer = MakeQtTextMeasurer();
  for (auto _ : state) benchmark::DoNotOptimize(LayoutNSChart(top, StartupConfig(), *measurer));
  state.SetItemsProcessed(state.iterations() * CountNodes(top));
}
BENCHMARK(BM_NSLayout)->ArgsProduct({{1250, 2500, 5000, 10000}})->Unit(benchmark::kMillisecond);

// The drawing as the document window makes it: the layout, then the tiles of the first view.
void BM_DrawXmlNSChart(benchmark::State& state) {
  GlobalConfig = StartupConfig();
  pugi::xml_document doc;
  XmlNode top = MakeMixedFunction(doc, int(state.range(0)));
  const std::unique_ptr<TextMeasurer> measurer = MakeQtTextMeasurer();
  ChartTiles image;
  for (auto _ : state) {
    benchmark::DoNotOptimize(DrawXmlNSChart(top, image, StartupConfig(), *measurer));
    image.Prepare(QRect(0, 0, 1200, 900));
  }
  state.SetItemsProcessed(state.iterations() * CountNodes(top));
  state.counters["image_height"] = image.height();
}
BENCHMARK(BM_DrawXmlNSChart)->ArgsProduct({{1250, 2500, 5000, 10000}})->Unit(benchmark::kMillisecond);

}  // namespace
