// Nassi-Shneiderman chart layout: the rectangle of every drawn node of a subtree, written into the
// structure XML as X, Y (top-left corner), W, H (size) and E (always 0), in image pixels.
#pragma once

#include "ChartLayoutResult.h"
#include "ScaledSizes.h"
#include "SysRecords.h"
#include "TextMeasure.h"
#include "XmlDoc.h"

// A node's measured size, read back from its attributes as whole numbers.
struct TNSSize {
  int W = 0;
  int H = 0;
  int E = 0;
};

// How a node is shown: a code box with its text, a box with its kind caption, or the figure of its
// kind (with its children when expanded). Case items, catch and finally always show their figure.
enum class NSFigure { CodeText, Box, Composite };
NSFigure NSFigureOf(XmlNode node, int kind);

// Removes W, H and E from the node and all its descendants; X and Y stay.
void ClearNSLayoutAttributes(XmlNode node);
// Measures the node and the children it shows, bottom-up, writing W, H and E. Throws XmlError naming
// the node when its structure cannot be laid out (an if without exactly two branches, a loop with
// more than one body).
TNSSize MeasureNSNode(XmlNode node, const ChartLayoutContext& context);
// From the node's own X, Y, W and H, positions its children, widening and lengthening them so that
// they fill it, then places theirs.
void PlaceNSChildren(XmlNode node, const ChartLayoutContext& context);

// The whole layout at the settings' scale: clears, measures and places the subtree of top (whose
// rectangle starts at SH, 2 × SV + BH) and sizes the image around it with the START and END
// terminals. The image size is not bounded here.
ChartLayoutResult LayoutNSChart(XmlNode top, const TKxConfig& config, TextMeasurer& measurer);
