// Nassi-Shneiderman chart layout: the rectangle of every drawn node of a subtree, written into the
// structure XML as X, Y (top-left corner), W, H (size) and E (always 0), in image pixels.
#pragma once

#include "ChartLayoutResult.h"
#include "NSRules.h"
#include "ScaledSizes.h"
#include "SysRecords.h"
#include "TextMeasure.h"
#include "XmlDoc.h"

// How a structure-XML node is shown.
NSFigure NSFigureOf(XmlNode node, int kind);

// Removes W, H and E from the node and all its descendants; X and Y stay.
void ClearNSLayoutAttributes(XmlNode node);
// Measures the node and the children it shows, bottom-up, writing W, H and E, and returns its size
// as written, fractions included. Parents add up these sizes, which are the ones the placing
// stacks the children by: rounded ones would leave a last child too little room, less than none
// in a long stack or a deep nesting at a scale with fractions. Throws XmlError naming the node
// when its structure cannot be laid out (an if without exactly two branches, a loop with more
// than one body).
TNSSize MeasureNSNode(XmlNode node, const ChartLayoutContext& context);
// From the node's own X, Y, W and H, positions its children, widening and lengthening them so that
// they fill it, then places theirs.
void PlaceNSChildren(XmlNode node, const ScaledSizes& sizes);

// The sizes of the pass at the settings' scale: clears and measures the subtree of top and returns
// the image size with SH on either side and the room for the START and END terminals.
ChartExtent MeasureNSPass(XmlNode top, const TKxConfig& config, TextMeasurer& measurer);
// Places the measured subtree of top: its rectangle starts at SH, 2 × SV + BH.
void PlaceNSPass(XmlNode top, const TKxConfig& config);

// The whole layout at the settings' scale: MeasureNSPass, then PlaceNSPass. The image size is not
// bounded here.
ChartLayoutResult LayoutNSChart(XmlNode top, const TKxConfig& config, TextMeasurer& measurer);
