// The NS chart engine's entry: lays out a node of the structure XML and draws its NS chart.
#pragma once

#include <QImage>

#include "ChartLayoutResult.h"
#include "ChartTiles.h"
#include "SysRecords.h"
#include "TextMeasure.h"
#include "XmlDoc.h"

// Lays the subtree of node out (writing X, Y, W, H, E) at the settings' scale and starts image on
// the chart, whole: START and END terminals around the node's figure. Returns the scale, sizes and
// image size used. A structure that cannot be laid out throws XmlError naming the node and leaves
// image as it was.
ChartLayoutResult DrawXmlNSChart(XmlNode node, ChartTiles& image, TKxConfig config, TextMeasurer& measurer);
// The same into one image of the whole chart, measuring with the real fonts.
ChartLayoutResult DrawXmlNSChart(XmlNode node, QImage& image, TKxConfig config);
