#include "NSChart.h"

#include <QPainter>

#include <memory>

#include "ChartFit.h"
#include "ChartNumbers.h"
#include "DrawnChart.h"
#include "NSDrawing.h"
#include "NSLayout.h"

void PaintNSChart(XmlNode node, QImage& canvas, QPoint origin, const TKxConfig& config,
                  const ChartLayoutResult& layout, const ChartAreaIndex* index) {
  TKxConfig drawn = config;
  drawn.Scale = layout.Scale;
  QPainter painter(&canvas);
  painter.translate(-origin);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  NSDrawContext context(painter, drawn, {layout.BW, layout.BH, layout.SH, layout.SV});
  DrawNSTerminals(context, LayoutReal(node, "X"), LayoutReal(node, "Y"), LayoutReal(node, "W"), LayoutReal(node, "H"));
  DrawNSNode(node, context, ChartArea::Of(QRect(origin, canvas.size()), index));
}

ChartLayoutResult DrawXmlNSChart(XmlNode node, ChartTiles& image, TKxConfig config, TextMeasurer& measurer) {
  config.Scale = UsableScale(config.Scale);
  return StartChartTiles(image, node, config, LayoutNSChart(node, config, measurer), PaintNSChart, 0, 3);
}

ChartLayoutResult DrawXmlNSChart(XmlNode node, QImage& image, TKxConfig config) {
  std::unique_ptr<TextMeasurer> measurer = MakeQtTextMeasurer();
  return DrawWholeChart(image, [&](ChartTiles& tiles) { return DrawXmlNSChart(node, tiles, config, *measurer); });
}
