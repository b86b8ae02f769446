// Writes the Word export of a generated function's flowchart or NS chart to a file, for timing
// the programs that open it.
//
// Usage: word_export_sample flowchart|nschart NODES FILE.docx

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "ExportWord.h"
#include "LaidOutChart.h"
#include "MessageSeam.h"
#include "Settings.h"
#include "SysVars.h"
#include "generated_charts.h"

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::string kind = argc == 4 ? argv[1] : "";
  const int nodes = argc == 4 ? std::atoi(argv[2]) : 0;
  if ((kind != "flowchart" && kind != "nschart") || nodes <= 0) {
    std::fprintf(stderr, "usage: %s flowchart|nschart NODES FILE.docx\n", argv[0]);
    return 2;
  }
  const bool flowChart = kind == "flowchart";
  GlobalConfig = StartupConfig();
  pugi::xml_document doc;
  const XmlNode top = MakeMixedFunction(doc, nodes);
  const TKxConfig config = LayOutForExport(top, flowChart);
  platform::MessageRecorder quiet;
  if (flowChart)
    ExportFlowChartToWord(top, argv[3], config);
  else
    ExportNSChartToWord(top, argv[3], config);
  std::printf("%s: %s of %d nodes\n", argv[3], kind.c_str(), CountNodes(top));
  return 0;
}
