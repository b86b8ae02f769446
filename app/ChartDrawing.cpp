#include "ChartDrawing.h"

#include "FlowChart.h"
#include "NSChart.h"

ChartLayoutResult DrawChartOfKind(XmlNode node, QImage& image, const TKxConfig& config, bool flowChart) {
  return flowChart ? DrawXmlFlowChart(node, image, config) : DrawXmlNSChart(node, image, config);
}
