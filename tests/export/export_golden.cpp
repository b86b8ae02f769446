/*
 * Builds the golden export cases and their outputs. Each case's input is read from the export data
 * folder under the source tree named by an environment variable, then laid out with
 * FixedTextMeasurer. The flowchart layout feeds both the flowchart SVG and the XML export, and the
 * input is parsed again into a fresh document for the NS chart.
 */
#include "export_golden.h"

#include <cstdlib>
#include <stdexcept>

#include "../TestFiles.h"
#include "ExportSVG.h"
#include "ExportXML.h"
#include "FlowLayout.h"
#include "NSLayout.h"
#include "Settings.h"
#include "SysVars.h"
#include "TextMeasure.h"

// Cases that omit them take language 3, scale 1 and base height 20 from GoldenCase's defaults.
std::vector<GoldenCase> GoldenCases() {
  return {
      {"code_box", "code_box"},
      {"if_else", "if_else"},
      {"loops", "loops", 3, 1.25f},
      {"switch_c", "switch", 2, 0.8f},
      {"switch_php", "switch", 3},
      {"try_catch", "try_catch", 3, 1.0f, 25},
      {"collapsed_case", "collapsed_case"},
      {"odd_text", "odd_text"},
  };
}

std::string GoldenDataDir() {
  const char* source = std::getenv("ORVANE_SOURCE_DIR");
  if (!source) throw std::runtime_error("ORVANE_SOURCE_DIR is not set");
  return std::string(source) + "/tests/data/export";
}

TKxConfig GoldenSettings(const GoldenCase& golden) {
  TKxConfig settings = StartupConfig();
  settings.Language = golden.Language;
  settings.Scale = golden.Scale;
  settings.BaseHeight = golden.BaseHeight;
  return settings;
}

XmlNode LaidOutGolden(pugi::xml_document& doc, const GoldenCase& golden, TKxConfig& config, bool flowChart) {
  ParseStructureXml(doc, ReadBytes(GoldenDataDir() + "/" + golden.Input + ".xml"));
  XmlNode top = doc.document_element();
  FixedTextMeasurer measurer;
  // The scale the layout actually used replaces config.Scale, so the exports draw at that scale.
  config.Scale = flowChart ? LayoutFlowChart(top, config, measurer).Scale : LayoutNSChart(top, config, measurer).Scale;
  return top;
}

std::map<std::string, std::string> GoldenOutputs(const GoldenCase& golden) {
  // ShowDetailCode is a global, so it stays set for whatever runs afterwards in the same process.
  GlobalConfig.ShowDetailCode = true;
  const TKxConfig settings = GoldenSettings(golden);
  std::map<std::string, std::string> files;
  {
    pugi::xml_document doc;
    TKxConfig config = settings;
    const XmlNode top = LaidOutGolden(doc, golden, config, true);
    files[golden.Name + ".flow.svg"] = FlowChartSVG(top, config);
    files[golden.Name + ".export.xml"] = ChartXML(top, config);
  }
  pugi::xml_document doc;
  TKxConfig config = settings;
  files[golden.Name + ".ns.svg"] = NSChartSVG(LaidOutGolden(doc, golden, config, false), config);
  return files;
}
