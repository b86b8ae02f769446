// Drawing a node's chart of either kind into an image.
#pragma once

#include <QImage>

#include "ChartLayoutResult.h"
#include "SysRecords.h"
#include "TextMeasure.h"
#include "XmlDoc.h"

// The flowchart (flowChart true) or the NS chart of node, laid out into the XML and painted into
// image with measurer; returns the scale and sizes the drawing really used. A measurer kept from
// one drawing to the next measures each text line once.
ChartLayoutResult DrawChartOfKind(XmlNode node, QImage& image, const TKxConfig& config, bool flowChart,
                                  TextMeasurer& measurer);
