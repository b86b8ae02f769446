#include "FlowChart.h"

#include "DrawnChart.h"
#include "FlowLayout.h"
#include "FlowPainting.h"

ChartLayoutResult DrawXmlFlowChart(XmlNode node, ChartTiles& image, TKxConfig config, TextMeasurer& measurer) {
  const ChartLayoutResult layout = LayoutFlowChart(node, config, measurer);
  // The 2-pixel pen, and arrowheads of 4 S on the figures' edges, within SH of them.
  return StartChartTiles(image, node, config, layout, PaintFlowChart, layout.BW, 3 + layout.SH);
}

ChartLayoutResult DrawXmlFlowChart(XmlNode node, QImage& image, TKxConfig config) {
  auto measurer = MakeQtTextMeasurer();
  return DrawWholeChart(image, [&](ChartTiles& tiles) { return DrawXmlFlowChart(node, tiles, config, *measurer); });
}
