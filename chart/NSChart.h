// The NS chart of one node of the structure XML: layout into the XML and drawing into an image.
#pragma once

#include <QImage>

#include "ChartLayoutResult.h"
#include "ChartRows.h"
#include "SysRecords.h"
#include "TextMeasure.h"
#include "XmlDoc.h"

// Lays the subtree of node out (writing X, Y, W, H, E) at the settings' scale, smaller only when
// the image would exceed the bounds of ChartImage.h, and replaces image by the chart: START and END
// terminals around the node's figure. Returns the scale, sizes and image size really used. A structure that cannot be
// laid out throws XmlError naming the node and leaves image as it was.
ChartLayoutResult DrawXmlNSChart(XmlNode node, QImage& image, TKxConfig config, TextMeasurer& measurer);
// The same with the installed fonts.
ChartLayoutResult DrawXmlNSChart(XmlNode node, QImage& image, TKxConfig config);
// Paints the part within area of the chart of node, laid out by layout, onto image (white, of the
// layout's image size); index, when given, skips the subtrees that cannot reach area.
void PaintNSChart(XmlNode node, QImage& image, TKxConfig config, const ChartLayoutResult& layout, const QRect& area,
                  const ChartRowIndex* index = nullptr);
