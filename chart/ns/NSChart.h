// The NS chart of one node of the structure XML: layout into the XML and drawing.
#pragma once

#include <QImage>
#include <QPoint>

#include "ChartLayoutResult.h"
#include "ChartArea.h"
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
// Paints the part of the chart of node, laid out by layout, that falls on canvas, whose top-left
// pixel is the chart's pixel at origin; index, when given, skips the subtrees that cannot reach it.
void PaintNSChart(XmlNode node, QImage& canvas, QPoint origin, const TKxConfig& config,
                  const ChartLayoutResult& layout, const ChartAreaIndex* index = nullptr);
