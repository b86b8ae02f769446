/*
 * Lays out a flowchart and hands it to a tile painter, or draws it whole into one image.
 */
#include "FlowChart.h"

#include "DrawnChart.h"
#include "FlowDrawing.h"
#include "FlowLayout.h"

ChartLayoutResult DrawXmlFlowChart(XmlNode node, ChartTiles& image, TKxConfig config, TextMeasurer& measurer) {
  return StartChartTiles(image, node, config, LayOutFlowChart(node, config, measurer), PaintFlowChart);
}

ChartLayoutResult DrawXmlFlowChart(XmlNode node, QImage& image, TKxConfig config) {
  // The Qt-based measurer lives until the whole picture is drawn.
  auto measurer = MakeQtTextMeasurer();
  return DrawWholeChart(image, [&](ChartTiles& tiles) { return DrawXmlFlowChart(node, tiles, config, *measurer); });
}
