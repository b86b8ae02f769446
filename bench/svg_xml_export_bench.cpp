// SVG and XML export of generated functions' charts, in nodes per second: the whole file built in
// memory, as the exports write it.
#include <benchmark/benchmark.h>

#include "ExportSVG.h"
#include "ExportXML.h"
#include "LaidOutChart.h"
#include "Settings.h"
#include "SysVars.h"
#include "generated_charts.h"

namespace {

// Chooses which of the three writers BM_ExportChart times.
enum class Export { FlowChartSvg, NSChartSvg, Xml };

void BM_ExportChart(benchmark::State& state, Export kind) {
  GlobalConfig = StartupConfig();
  pugi::xml_document doc;
  // The generated function's size comes from the argument (1250, 2500 or 5000).
  XmlNode top = MakeMixedFunction(doc, int(state.range(0)));
  // The second argument is false only for the NS chart, so the XML export uses the same layout as
  // the flowchart SVG.
  LayOutForExport(top, kind != Export::NSChartSvg);
  size_t bytes = 0;
  for (auto _ : state) {
    // Each writer gets a fresh StartupConfig() instead of GlobalConfig.
    const std::string file = kind == Export::FlowChartSvg ? FlowChartSVG(top, StartupConfig())
                             : kind == Export::NSChartSvg ? NSChartSVG(top, StartupConfig())
                                                          : ChartXML(top, StartupConfig());
    bytes = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  // Items are the chart's nodes, so the rate is nodes per second.
  state.SetItemsProcessed(state.iterations() * CountNodes(top));
  // Complexity is fitted against the node count, not against the argument.
  state.SetComplexityN(CountNodes(top));
  state.counters["file_bytes"] = double(bytes);
}
BENCHMARK_CAPTURE(BM_ExportChart, flowchart_svg, Export::FlowChartSvg)
    ->ArgsProduct({{1250, 2500, 5000}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_ExportChart, nschart_svg, Export::NSChartSvg)
    ->ArgsProduct({{1250, 2500, 5000}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_ExportChart, xml, Export::Xml)
    ->ArgsProduct({{1250, 2500, 5000}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
