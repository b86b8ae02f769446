#include "FlowChart.h"

#include "ChartImage.h"
#include "FlowDrawing.h"
#include "FlowLayout.h"

ChartLayoutResult DrawXmlFlowChart(XmlNode node, QImage& image, TKxConfig config, TextMeasurer& measurer) {
  ChartLayoutResult layout = LayOutFlowChart(node, config, measurer);
  QImage chart = MakeChartImage({layout.ImageWidth, layout.ImageHeight});
  PaintFlowChart(node, chart, config, layout, chart.rect());
  image = std::move(chart);
  return layout;
}

ChartLayoutResult DrawXmlFlowChart(XmlNode node, QImage& image, TKxConfig config) {
  auto measurer = MakeQtTextMeasurer();
  return DrawXmlFlowChart(node, image, std::move(config), *measurer);
}
