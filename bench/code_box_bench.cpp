// A chart of one long code box, as a window shows it after the chart's layout: the first view, with
// the one-time layout of the box's text, and one scroll step into tiles not painted yet, for a box
// of 10,000 lines and for one line of 1.5 MB.
#include <benchmark/benchmark.h>

#include <QRect>

#include <chrono>
#include <memory>
#include <string>

#include "FlowChart.h"
#include "NSChart.h"
#include "PaintView.h"
#include "Settings.h"
#include "SysVars.h"
#include "generated_charts.h"

namespace {

constexpr QSize kViewSize(1200, 900);

// Arguments: the chart kind (1 flowchart, 0 NS chart), the box (0 many lines, 1 one long line) and
// the screen's device pixel ratio in hundredths.
std::string BoxText(bool oneLongLine) {
  std::string text;
  if (oneLongLine) {
    // A font table's widths, as such files hold them on one line.
    text = "$cw = array(";
    for (int i = 0; text.size() < 1'500'000; ++i)
      text += std::to_string(i) + "=>" + std::to_string(250 + i % 700) + ",";
    return text + ");\r\n";
  }
  for (int i = 0; i < 10'000; ++i)
    text += "    'key_" + std::to_string(i) + "' => array(0x" + std::to_string(i % 97) + ", 'value " +
            std::to_string(i) + "'),\r\n";
  return text;
}

void Draw(bool flowChart, XmlNode top, ChartTiles& image) {
  const std::unique_ptr<TextMeasurer> measurer = MakeQtTextMeasurer();
  if (flowChart)
    DrawXmlFlowChart(top, image, StartupConfig(), *measurer);
  else
    DrawXmlNSChart(top, image, StartupConfig(), *measurer);
}

// From a layout made outside the clock, the tiles of the first view, which lay the box's text out
// for the drawing; also per MB of the box's text.
void BM_CodeBoxFirstView(benchmark::State& state) {
  GlobalConfig = StartupConfig();
  const bool flowChart = state.range(0) != 0;
  pugi::xml_document doc;
  const std::string text = BoxText(state.range(1) != 0);
  const XmlNode top = MakeCodeFunction(doc, text);
  ChartTiles image;
  image.SetRatio(double(state.range(2)) / 100);
  std::chrono::duration<double, std::milli> spent{};
  for (auto _ : state) {
    state.PauseTiming();
    Draw(flowChart, top, image);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    PaintView(image, QRect(QPoint(0, 0), kViewSize));
    spent += std::chrono::steady_clock::now() - start;
  }
  state.counters["ms_per_MB"] = spent.count() / double(state.iterations()) / (double(text.size()) / 1e6);
  state.counters["width"] = image.width();
  state.counters["height"] = image.height();
}
BENCHMARK(BM_CodeBoxFirstView)->ArgsProduct({{1, 0}, {0, 1}, {100, 200}})->Unit(benchmark::kMillisecond);

// From the first view, a step of one view along the box (down a tall box, right along a wide one),
// all of it on tiles not painted yet.
void BM_CodeBoxScrollStep(benchmark::State& state) {
  GlobalConfig = StartupConfig();
  const bool flowChart = state.range(0) != 0;
  pugi::xml_document doc;
  const XmlNode top = MakeCodeFunction(doc, BoxText(state.range(1) != 0));
  ChartTiles image;
  image.SetRatio(double(state.range(2)) / 100);
  Draw(flowChart, top, image);
  QRect view(QPoint(0, 0), kViewSize);
  PaintView(image, view);
  const bool across = image.width() > image.height();
  const QPoint step = across ? QPoint(kViewSize.width(), 0) : QPoint(0, kViewSize.height());
  for (auto _ : state) {
    view.translate(step);
    if (!image.Rect().intersects(view)) {
      // Past the end: the box drawn afresh, its first view painted, outside the clock.
      state.PauseTiming();
      Draw(flowChart, top, image);
      view.moveTopLeft(QPoint(0, 0));
      PaintView(image, view);
      view.translate(step);
      state.ResumeTiming();
    }
    PaintView(image, view);
  }
  state.counters["width"] = image.width();
  state.counters["height"] = image.height();
}
BENCHMARK(BM_CodeBoxScrollStep)->ArgsProduct({{1, 0}, {0, 1}, {100, 200}})->Unit(benchmark::kMillisecond);

}  // namespace
