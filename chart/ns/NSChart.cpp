/*
 * Draws an NS chart into tiles after laying it out at the usable scale, or into one whole image
 * through DrawWholeChart with a Qt text measurer.
 */
#include "NSChart.h"

#include <memory>

#include "ChartFit.h"
#include "DrawnChart.h"
#include "NSLayout.h"
#include "NSPainting.h"

ChartLayoutResult DrawXmlNSChart(XmlNode node, ChartTiles& image, TKxConfig config, TextMeasurer& measurer) {
  config.Scale = UsableScale(config.Scale);
  // The layout runs before StartChartTiles, so a layout error throws before image is touched.
  return StartChartTiles(image, node, config, LayoutNSChart(node, config, measurer), PaintNSChart, 0, 3);
}

ChartLayoutResult DrawXmlNSChart(XmlNode node, QImage& image, TKxConfig config) {
  std::unique_ptr<TextMeasurer> measurer = MakeQtTextMeasurer();
  return DrawWholeChart(image, [&](ChartTiles& tiles) { return DrawXmlNSChart(node, tiles, config, *measurer); });
}
