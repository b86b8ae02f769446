// What the export commands plug into the main window's export frame.
#pragma once

#include <functional>
#include <string>

#include "SysRecords.h"
#include "XmlDoc.h"

// Writes the chart of node, with everything below it, to fileName.
using ChartWriter = std::function<void(XmlNode node, const std::string& fileName, TKxConfig config)>;

struct ChartWriters {
  ChartWriter FlowChart;      // used when the window shows a flowchart
  ChartWriter NSChart;        // used when it shows an NS chart
  bool RepaintFirst = false;  // the main window repaints itself before the save dialog
  // The writer gets the settings as they are, not with the scale the chart was drawn at.
  bool SettingsScale = false;
};
