// The check every chart export makes before it writes: the chart it reads was laid out.
#pragma once

#include "ExportFile.h"
#include "XmlDoc.h"

// What the bitmap export says when the window has drawn no chart.
inline constexpr const char* kNoChartToExport = "There is no chart to export.";

// A node that the last drawing did not lay out: its chart cannot be exported yet.
struct NoLayoutError : ExportError {
  using ExportError::ExportError;
};

// Throws NoLayoutError naming the first node of top's chart (top and the children of its expanded
// nodes) that lacks one of the layout attributes X, Y, W, H and E, as the tree's root does before
// any drawing of it.
void RequireChartLayout(XmlNode top);
