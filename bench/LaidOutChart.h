// A chart laid out as the document window lays it out, for benchmarks of the exports, which read
// the layout and need no picture.
#pragma once

#include <memory>

#include "FlowLayout.h"
#include "NSLayout.h"
#include "Settings.h"
#include "TextMeasure.h"

// Lays the chart of top out at the start-up settings and returns them with the scale the layout
// used, which a flowchart's fit may have reduced, as the export command hands them to the export.
inline TKxConfig LayOutForExport(XmlNode top, bool flowChart) {
  const std::unique_ptr<TextMeasurer> measurer = MakeQtTextMeasurer();
  TKxConfig config = StartupConfig();
  config.Scale =
      (flowChart ? LayoutFlowChart(top, config, *measurer) : LayoutNSChart(top, config, *measurer)).Scale;
  return config;
}
