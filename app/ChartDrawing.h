// Drawing a node's chart of either kind into a window's chart image.
#pragma once

#include "ChartLayoutResult.h"
#include "LazyChartImage.h"
#include "SysRecords.h"
#include "TextMeasure.h"
#include "XmlDoc.h"

// Lays out the flowchart (flowChart true) or the NS chart of node into the XML and starts image
// on it, painted as its parts are needed; returns the scale and sizes the drawing really used. A
// measurer kept from one drawing to the next measures each text line once. The image paints from
// a copy of the laid-out subtree, so later changes to the document do not reach it.
ChartLayoutResult DrawChartOfKind(XmlNode node, LazyChartImage& image, const TKxConfig& config, bool flowChart,
                                  TextMeasurer& measurer);
