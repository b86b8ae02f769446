#include "NSChart.h"

#include <QPainter>

#include <memory>

#include "ChartNumbers.h"
#include "ChartImage.h"
#include "NSDrawing.h"
#include "NSLayout.h"

ChartLayoutResult DrawXmlNSChart(XmlNode node, QImage& image, TKxConfig config, TextMeasurer& measurer) {
  ChartLayoutResult layout = FitNSChart(node, config, measurer);
  // A chart that still exceeds the bound after the last pass is cut off at it.
  QImage canvas = MakeChartImage(QSize(layout.ImageWidth, layout.ImageHeight));
  config.Scale = layout.Scale;
  {
    QPainter painter(&canvas);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    NSDrawContext context(painter, config, {layout.BW, layout.BH, layout.SH, layout.SV});
    DrawNSTerminals(context, LayoutReal(node, "X"), LayoutReal(node, "Y"), LayoutReal(node, "W"), LayoutReal(node, "H"));
    DrawNSNode(node, context);
  }
  image.swap(canvas);
  layout.ImageWidth = image.width();
  layout.ImageHeight = image.height();
  return layout;
}

ChartLayoutResult DrawXmlNSChart(XmlNode node, QImage& image, TKxConfig config) {
  std::unique_ptr<TextMeasurer> measurer = MakeQtTextMeasurer();
  return DrawXmlNSChart(node, image, std::move(config), *measurer);
}
