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

// A node's W, H and E as whole numbers, as the exports' GetNodeWHE read them.
struct NodeWHE {
  int W = 0, H = 0, E = 0;
};

// BaseWidth, BaseHeight, SpaceHorz and SpaceVert times Scale, as the exports' shape routines size
// their figures: the bare products, without the chart engines' substitutes for 0.
ScaledSizes BareScaledSizes(const TKxConfig& config);
