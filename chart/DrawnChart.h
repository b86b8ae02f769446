// A laid-out chart handed to a tiled picture, which paints its parts as they are needed.
#pragma once

#include <QImage>
#include <QPoint>

#include "ChartArea.h"
#include "ChartLayoutResult.h"
#include "ChartTextLayouts.h"
#include "ChartTiles.h"
#include "SysRecords.h"
#include "XmlDoc.h"

// Paints the part of the chart of the laid-out top node that falls on canvas, whose top-left pixel
// is the chart's device pixel at origin (CanvasArea), its text laid out in textLayouts; index skips
// the subtrees that cannot reach it.
using PaintLaidOutChart = void (*)(XmlNode top, QImage& canvas, QPoint origin, const TKxConfig& config,
                                   const ChartLayoutResult& layout, ChartTextLayouts& textLayouts,
                                   const ChartAreaIndex* index);

// Starts image, of layout's image size (at least one pixel a side), on the chart of the laid-out
// subtree of node, and returns layout with that size. It paints from a copy of the subtree, so
// later changes to the document do not reach it; axis and reach tell how far each node's figure
// goes beyond its layout (see ChartAreaIndex).
ChartLayoutResult StartChartTiles(ChartTiles& image, XmlNode node, const TKxConfig& config, ChartLayoutResult layout,
                                  PaintLaidOutChart paint, double axis, double reach);

// The whole picture of a chart drawn into tiles, as one image.
template <typename DrawIntoTiles>
ChartLayoutResult DrawWholeChart(QImage& image, DrawIntoTiles draw) {
  ChartTiles tiles;
  const ChartLayoutResult layout = draw(tiles);
  image = tiles.Whole();
  return layout;
}
