// Drawing a node's chart of either kind into an image.
#pragma once

#include <QImage>

#include "ChartLayoutResult.h"
#include "SysRecords.h"
#include "XmlDoc.h"

// The flowchart (flowChart true) or the NS chart of node, laid out into the XML and painted into
// image; returns the scale and sizes the drawing really used.
ChartLayoutResult DrawChartOfKind(XmlNode node, QImage& image, const TKxConfig& config, bool flowChart);
