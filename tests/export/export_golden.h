// The golden export files: small structure documents under tests/data/export, laid out by the chart
// engines with fixed text metrics, then exported as flowchart SVG, NS chart SVG and XML.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "SysRecords.h"
#include "XmlDoc.h"

struct GoldenCase {
  std::string Name;   // the outputs are <name>.flow.svg, <name>.ns.svg and <name>.export.xml
  std::string Input;  // <input>.xml, a structure document
  uint8_t Language = 3;
  float Scale = 1.0f;
  int32_t BaseHeight = 20;
};

std::vector<GoldenCase> GoldenCases();

// The folder of the inputs and golden files in the source tree.
std::string GoldenDataDir();

// The case's settings: the start-up values with its language, scale and base height.
TKxConfig GoldenSettings(const GoldenCase& golden);

// The case's input laid out as a chart of the kind with fixed text metrics; config takes the scale
// the layout really used.
XmlNode LaidOutGolden(pugi::xml_document& doc, const GoldenCase& golden, TKxConfig& config, bool flowChart);

// Every output file of the case, by file name.
std::map<std::string, std::string> GoldenOutputs(const GoldenCase& golden);
