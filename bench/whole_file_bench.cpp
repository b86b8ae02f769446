// The whole pipeline of the program without a window, file by file: read, scan, build the
// structure XML, parse it, build the code tree, then draw every top-level node fully expanded as
// a flowchart and as an NS chart, painting the view a window opens on and the view at the chart's
// end. Prints each file's stage times, peak memory and the smallest scale drawn relative to the
// settings' (a flowchart never below half), a reason for each file that fails (and goes on), and
// the totals with each stage's throughput, and for each chart kind the time of the first view after
// the layout over all charts (median, 99th percentile, how many over 100 ms, the slowest).
//
// Usage: whole_file_bench [--analysis-only | --paint-whole] FILE... ; a FILE of - reads file names
// from standard input, one a line. --analysis-only stops each file after the structure XML;
// --paint-whole paints every chart whole, as a bitmap export does.

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "ChartNumbers.h"
#include "CodeTree.h"
#include "CodeTreeView.h"
#include "FlowChart.h"
#include "GetXML.h"
#include "MessageSeam.h"
#include "NSChart.h"
#include "PeakMemory.h"
#include "PhpScanner.h"
#include "Settings.h"
#include "SourceFile.h"
#include "SysVars.h"

namespace {

enum PipelineStage { Read, Scan, Build, Parse, Tree, FlowChart, NSChart, StageCount };
constexpr std::array<const char*, StageCount> kStageNames{"read", "scan",      "build",  "parse",
                                                          "tree", "flowchart", "nschart"};

using Clock = std::chrono::steady_clock;

struct FileRun {
  std::array<double, StageCount> Seconds{};
  PipelineStage Stage = Read;  // the stage running, or where the file failed
  size_t Bytes = 0;
  int Charts = 0;
  std::array<float, 2> SmallestScale{1, 1};             // flowchart, NS chart: drawn scale / settings' scale
  std::array<std::vector<double>, 2> FirstViewSeconds;  // flowchart, NS chart: one a chart, in order

  void Drawn(bool flowChart, const ChartLayoutResult& layout) {
    float& smallest = SmallestScale[flowChart ? 0 : 1];
    smallest = std::min(smallest, layout.Scale / GlobalConfig.Scale);
  }
};

enum class Painting { None, Views, Whole };

// Paints what a window shows first, recording how long that took for the chart kind, and what it
// shows scrolled to the END below node (centred on endX); or every tile.
void PaintChart(ChartTiles& image, double endX, Painting painting, std::vector<double>& firstViewSeconds) {
  if (painting == Painting::Whole) return image.Prepare(image.Rect());
  const QSize view(1200, 900);
  const Clock::time_point start = Clock::now();
  image.Prepare(QRect(QPoint(0, 0), view));
  firstViewSeconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  image.Prepare(QRect(QPoint(int(endX) - view.width() / 2, image.height() - view.height()), view));
}

// A chart's first view after the layout, and where the chart is.
struct FirstView {
  double Seconds = 0;
  const std::string* File = nullptr;
  size_t Chart = 0;  // the top-level node's index
};

void PrintFirstViews(const char* kind, std::vector<FirstView> views) {
  if (views.empty()) return;
  std::sort(views.begin(), views.end(), [](const FirstView& a, const FirstView& b) { return a.Seconds < b.Seconds; });
  const auto at = [&](double share) { return views[std::min(views.size() - 1, size_t(share * double(views.size())))]; };
  const size_t slow =
      size_t(std::count_if(views.begin(), views.end(), [](const FirstView& v) { return v.Seconds > 0.1; }));
  std::printf(
      "first view after the layout, %s: %zu charts, median %.1f ms, p99 %.1f ms, %zu over 100 ms, slowest %.1f ms (%s, "
      "top-level node %zu)\n",
      kind, views.size(), at(0.5).Seconds * 1e3, at(0.99).Seconds * 1e3, slow, views.back().Seconds * 1e3,
      views.back().File->c_str(), views.back().Chart);
  for (auto view = views.end() - ptrdiff_t(slow); view != views.end(); ++view)
    std::printf("  %.1f ms: %s, top-level node %zu\n", view->Seconds * 1e3, view->File->c_str(), view->Chart);
}

class StageTimer {
 public:
  explicit StageTimer(FileRun& run) : run_(run) {}
  template <typename Work>
  auto operator()(PipelineStage stage, Work work) {
    run_.Stage = stage;
    const Clock::time_point start = Clock::now();
    struct Stop {
      FileRun& Run;
      PipelineStage Stage;
      Clock::time_point Start;
      ~Stop() { Run.Seconds[Stage] += std::chrono::duration<double>(Clock::now() - Start).count(); }
    } stop{run_, stage, start};
    return work();
  }

 private:
  FileRun& run_;
};

// Runs every stage on one file; throws with the reason when a stage fails.
void RunFile(const std::string& path, Painting painting, FileRun& run) {
  StageTimer time(run);
  const SourceText source = time(Read, [&] { return ReadSourceFile(QString::fromStdString(path)); });
  run.Bytes = source.Utf8.size();
  std::vector<TKxWord> words = time(Scan, [&] { return scanner::ScanPhpWords(source.Utf8); });
  const std::string xml = time(Build, [&] { return BuildStructureXml(source.Utf8, WordSpan(words)); });
  if (xml.empty()) throw std::runtime_error("no code region: the builder made no document");
  if (painting == Painting::None) return;
  pugi::xml_document doc;
  time(Parse, [&] { ParseStructureXml(doc, xml); });
  CodeTreeView tree;
  time(Tree, [&] { BuildCodeTree(doc, &tree); });
  QTreeWidgetItem* root = tree.topLevelItem(0);
  ChartTiles image;
  const std::unique_ptr<TextMeasurer> measurer = MakeQtTextMeasurer();  // one per file, as a window keeps
  for (int i = 0; i < root->childCount(); ++i) {
    QTreeWidgetItem* top = root->child(i);
    const XmlNode node = FindXmlNodeOfTreeNode(doc, top);
    time(Tree, [&] {
      tree.SetSubtreeExpanded(top, true);
      SyncExpandedToXml(top, node);
    });
    time(FlowChart, [&] {
      run.Drawn(true, DrawXmlFlowChart(node, image, GlobalConfig, *measurer));
      PaintChart(image, LayoutReal(node, "X"), painting, run.FirstViewSeconds[0]);
    });
    time(NSChart, [&] {
      run.Drawn(false, DrawXmlNSChart(node, image, GlobalConfig, *measurer));
      PaintChart(image, LayoutReal(node, "X") + LayoutReal(node, "W") / 2, painting, run.FirstViewSeconds[1]);
    });
    ++run.Charts;
  }
}

std::vector<std::string> FileNames(int argc, char** argv, Painting& painting) {
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--analysis-only") {
      painting = Painting::None;
    } else if (arg == "--paint-whole") {
      painting = Painting::Whole;
    } else if (arg == "-") {
      for (std::string line; std::getline(std::cin, line);)
        if (!line.empty()) names.push_back(line);
    } else {
      names.push_back(arg);
    }
  }
  return names;
}

double MB(size_t bytes) { return double(bytes) / 1e6; }

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Painting painting = Painting::Views;
  const std::vector<std::string> names = FileNames(argc, argv, painting);
  if (names.empty()) {
    std::fprintf(stderr,
                 "usage: %s [--analysis-only | --paint-whole] FILE... (- reads file names from standard input)\n",
                 argv[0]);
    return 2;
  }
  GlobalConfig = StartupConfig();
  GlobalConfig.Language = 3;
  // The builder's and the tree's messages are counted per file instead of shown.
  platform::MessageRecorder messages;

  std::array<double, StageCount> total{};
  size_t totalBytes = 0, failures = 0, charts = 0;
  double largestPeak = 0;
  std::array<float, 2> smallestScale{1, 1};
  std::array<std::vector<FirstView>, 2> firstViews;
  for (const std::string& name : names) {
    FileRun run;
    const size_t messagesBefore = messages.Requests().size();
    ResetPeak();
    std::string failure;
    try {
      RunFile(name, painting, run);
    } catch (const std::exception& error) {
      failure = error.what();
    } catch (...) {
      failure = "unknown error";
    }
    const double peak = PeakMiB();
    largestPeak = std::max(largestPeak, peak);
    std::printf("%s %s: %zu bytes", failure.empty() ? "ok    " : "FAILED", name.c_str(), run.Bytes);
    for (int stage = 0; stage < StageCount; ++stage)
      std::printf(" %s %.1f ms", kStageNames[size_t(stage)], run.Seconds[size_t(stage)] * 1e3);
    std::printf(", %d charts, %zu messages, peak %.0f MiB, smallest scale %.3g / %.3g\n", run.Charts,
                messages.Requests().size() - messagesBefore, peak, run.SmallestScale[0], run.SmallestScale[1]);
    for (size_t kind = 0; kind < 2; ++kind) {
      smallestScale[kind] = std::min(smallestScale[kind], run.SmallestScale[kind]);
      for (size_t chart = 0; chart < run.FirstViewSeconds[kind].size(); ++chart)
        firstViews[kind].push_back({run.FirstViewSeconds[kind][chart], &name, chart});
    }
    if (!failure.empty()) {
      std::printf("       reason (%s): %s\n", kStageNames[run.Stage], failure.c_str());
      ++failures;
    }
    for (int stage = 0; stage < StageCount; ++stage) total[size_t(stage)] += run.Seconds[size_t(stage)];
    totalBytes += run.Bytes;
    charts += size_t(run.Charts);
  }

  std::printf("\nfiles %zu, bytes %zu (%.2f MB), failures %zu, charts %zu, largest peak %.0f MiB\n", names.size(),
              totalBytes, MB(totalBytes), failures, charts, largestPeak);
  std::printf("smallest scale drawn / settings' scale: flowchart %.4g, NS chart %.4g\n", smallestScale[0],
              smallestScale[1]);
  std::printf("%-10s %10s %10s\n", "stage", "seconds", "MB/s");
  double all = 0;
  for (int stage = 0; stage < StageCount; ++stage) {
    const double seconds = total[size_t(stage)];
    all += seconds;
    std::printf("%-10s %10.6f %10.1f\n", kStageNames[size_t(stage)], seconds,
                seconds > 0 ? MB(totalBytes) / seconds : 0.0);
  }
  std::printf("%-10s %10.6f %10.1f\n", "all", all, all > 0 ? MB(totalBytes) / all : 0.0);
  PrintFirstViews("flowchart", firstViews[0]);
  PrintFirstViews("NS chart", firstViews[1]);
  return failures == 0 ? 0 : 1;
}
