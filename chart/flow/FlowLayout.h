// Flowchart layout. Every node the chart shows gets, in the structure XML:
//   X  the axis of its own box (children that continue the flow share it),
//   Y  its top,
//   W  the width from its own box's left edge (X - BW) to the right edge of all it holds,
//   E  its extent left of X - BW (0 when nothing lies there),
//   H  its height, including the gap SV below its last figure.
// An empty branch (no source, no children) has W -1, H -1, E 0 and draws nothing. Descendants of a
// collapsed node lose W, H and E and keep the X and Y of an earlier layout; only the first child of
// a collapsed case item is measured all the same.
#pragma once

#include <functional>

#include "ChartFit.h"
#include "ChartLayoutResult.h"
#include "FlowRules.h"
#include "ScaledSizes.h"
#include "SysRecords.h"
#include "TextMeasure.h"
#include "XmlDoc.h"

// How a structure-XML node is shown.
FlowFigure FlowFigureOf(XmlNode node, int kind);

// Removes W, H and E from the node and all its descendants; X and Y stay.
void ClearLayoutAttributes(XmlNode node);

// Writes W, H and E of the node and of the descendants its figure shows, bottom-up (a node that
// already has W is not measured again), and returns its size as written, fractions included: the
// sizes the placing stacks the children by, so that no child runs past its parent. Throws
// XmlError naming the node when its structure cannot be laid out: an if without exactly two
// branches, a loop without exactly one body, a subtree nested too deep, or a missing attribute.
TFlowSize MeasureFlowNode(XmlNode node, const ChartLayoutContext& context);

// Writes X and Y of the node's shown children from its own X and Y, then places theirs.
void PlaceFlowChildren(XmlNode node, const ScaledSizes& sizes);

// The sizes of one pass at the settings' scale: clears and measures the subtree of top and returns
// the image size with the margins and the room for the START and END terminals.
ChartExtent MeasureFlowPass(XmlNode top, const TKxConfig& config, TextMeasurer& measurer);
// Places the measured subtree of top: its axis at SH + E + BW, its top at 2 SV + BH.
void PlaceFlowPass(XmlNode top, const TKxConfig& config);
// One whole pass: MeasureFlowPass, then PlaceFlowPass; returns the image size.
ChartExtent LayoutFlowPass(XmlNode top, const TKxConfig& config, TextMeasurer& measurer);

// Passes of layoutPass at ever smaller scales until the chart fits MaxWidth × MaxHeight, never below
// half the settings' scale (see FitChartToLimits): a chart that needs more is drawn whole at that
// half. Returns the scale and sizes of the pass that stands and its image size.
ChartLayoutResult FitFlowChart(TKxConfig config, const std::function<ChartExtent(const TKxConfig&)>& layoutPass);

// The whole layout of the subtree of top: measuring passes by FitFlowChart, then the placing of the
// pass that stands.
ChartLayoutResult LayoutFlowChart(XmlNode top, const TKxConfig& config, TextMeasurer& measurer);
