// What every chart export takes from the drawing: the check that the chart it reads was laid out,
// and the sizes its shape routines draw with.
#pragma once

#include "ExportFile.h"
#include "ScaledSizes.h"
#include "SysRecords.h"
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

// A chart that no export can draw: an overall size that is not positive, or a shape of negative size.
struct ChartSizeError : ExportError {
  using ExportError::ExportError;
};

// The check every chart export makes before it writes anything: RequireChartLayout, then throws
// ChartSizeError when top's chart, drawn with sizes, is not positive in overall width (E + W + 2 SH)
// or height (H + 2 BH + 4 SV: room for the START and END terminals), or holds a shape of negative
// width or height: BW or BH (the boxes', decisions' and terminals' size) below 0, or a shown node
// with a figure (W not -1) whose W or H is. A width of 0, as a vertical line has, is drawn.
void RequireExportableChart(XmlNode top, const ScaledSizes& sizes);

// A node's W, H and E as whole numbers, as the exports' GetNodeWHE read them.
struct NodeWHE {
  int W = 0, H = 0, E = 0;
};

// BaseWidth, BaseHeight, SpaceHorz and SpaceVert times Scale, as the exports' shape routines size
// their figures: the bare products, without the chart engines' substitutes for 0.
ScaledSizes BareScaledSizes(const TKxConfig& config);
