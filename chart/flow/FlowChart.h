// The flowchart engine's entry: lays out a node of the structure XML and draws its flowchart.
#pragma once

#include <QImage>

#include "ChartLayoutResult.h"
#include "ChartTiles.h"
#include "SysRecords.h"
#include "TextMeasure.h"
#include "XmlDoc.h"

// Lays the subtree of node out (writing X, Y, W, H and E into the XML and rewriting the Text of
// code nodes shown with their text), shrinking the scale towards MaxWidth × MaxHeight but not below
// half the settings' scale, then starts image on the chart, whole. Returns the scale, sizes and
// image size really used. Throws XmlError naming the node when the structure cannot be laid out;
// image is then left as it was.
ChartLayoutResult DrawXmlFlowChart(XmlNode node, ChartTiles& image, TKxConfig config, TextMeasurer& measurer);
// The same into one image of the whole chart, measuring with the real fonts.
ChartLayoutResult DrawXmlFlowChart(XmlNode node, QImage& image, TKxConfig config);
