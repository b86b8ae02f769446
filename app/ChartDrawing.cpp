#include "ChartDrawing.h"

#include "FlowChart.h"
#include "NSChart.h"

ChartLayoutResult DrawChartOfKind(XmlNode node, QImage& image, const TKxConfig& config, bool flowChart,
                                  TextMeasurer& measurer) {
  return flowChart ? DrawXmlFlowChart(node, image, config, measurer) : DrawXmlNSChart(node, image, config, measurer);
}
