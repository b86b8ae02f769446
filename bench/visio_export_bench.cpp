// Visio export of generated functions' flowcharts and NS charts, in nodes per second: the drawing
// model, the page part and the zipped package. The class case exports the largest class of a PHP
// file (ORVANE_BENCH_PHP names a real one, as bench/fetch_real_php.sh unpacks; otherwise a
// generated ~1 MB class) and reports the memory the export takes above what was held before it.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <fstream>

#include "GetXML.h"
#include "LaidOutChart.h"
#include "MessageSeam.h"
#include "OneClassPhp.h"
#include "PeakMemory.h"
#include "PhpScanner.h"
#include "Settings.h"
#include "SysVars.h"
#include "VisioFlowChart.h"
#include "VisioNSChart.h"
#include "generated_charts.h"

namespace {

std::string ScratchFile() { return "/tmp/orvane-visio-bench-" + std::to_string(getpid()) + ".vsdx"; }

void Export(XmlNode top, bool flowChart, const std::string& file, const TKxConfig& config) {
  if (flowChart)
    ExportFlowChartToVisio(top, file, config);
  else
    ExportNSChartToVisio(top, file, config);
}

void BM_ExportChartToVisio(benchmark::State& state, bool flowChart) {
  GlobalConfig = StartupConfig();
  pugi::xml_document doc;
  XmlNode top = MakeMixedFunction(doc, int(state.range(0)));
  const TKxConfig config = LayOutForExport(top, flowChart);
  platform::MessageRecorder quiet;
  const std::string file = ScratchFile();
  for (auto _ : state) Export(top, flowChart, file, config);
  std::remove(file.c_str());
  state.SetItemsProcessed(state.iterations() * CountNodes(top));
  state.SetComplexityN(CountNodes(top));
}
BENCHMARK_CAPTURE(BM_ExportChartToVisio, flowchart, true)
    ->ArgsProduct({{1250, 2500, 5000}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_ExportChartToVisio, nschart, false)
    ->ArgsProduct({{1250, 2500, 5000}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The largest top-level node of the file's structure document, fully expanded.
XmlNode LargestClass(pugi::xml_document& doc, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<TKxWord> words = scanner::ScanPhpWords(text);
  ParseStructureXml(doc, BuildStructureXml(text, WordSpan(words.data(), words.size())));
  XmlNode largest;
  for (XmlNode node : doc.document_element().children())
    if (!largest || CountNodes(node) > CountNodes(largest)) largest = node;
  for (pugi::xpath_node node : largest.select_nodes("descendant-or-self::*")) SetAttr(node.node(), "Expanded", "True");
  return largest;
}

void BM_ExportClassToVisio(benchmark::State& state, bool flowChart) {
  GlobalConfig = StartupConfig();
  GlobalConfig.Language = 3;
  pugi::xml_document doc;
  XmlNode top = LargestClass(doc, LargeOneClassFile());
  const TKxConfig config = LayOutForExport(top, flowChart);
  platform::MessageRecorder quiet;
  const std::string file = ScratchFile();
  double growth = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ResetPeak();
    const double before = PeakMiB();
    state.ResumeTiming();
    Export(top, flowChart, file, config);
    growth = std::max(growth, PeakMiB() - before);
  }
  std::remove(file.c_str());
  state.counters["nodes"] = CountNodes(top);
  state.counters["peak_MiB"] = growth;
}
BENCHMARK_CAPTURE(BM_ExportClassToVisio, flowchart, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportClassToVisio, nschart, false)->Unit(benchmark::kMillisecond);

}  // namespace
