/*
 * Lays out and paints an NS chart. DrawXmlNSChart fits the layout, paints the whole chart onto a
 * new canvas and only then swaps it into the caller's image, so a throw from fitting or painting
 * leaves image as it was. PaintNSChart paints the part of the chart within a clipping area.
 */
#include "NSChart.h"

#include <QPainter>

#include <memory>

#include "ChartNumbers.h"
#include "ChartImage.h"
#include "NSDrawing.h"
#include "NSLayout.h"

void PaintNSChart(XmlNode node, QImage& image, TKxConfig config, const ChartLayoutResult& layout, const QRect& area,
                  const ChartRowIndex* index) {
  // The fitted scale may be below the settings' one, so the copy of config carries it into the
  // draw context.
  config.Scale = layout.Scale;
  QPainter painter(&image);
  painter.setClipRect(area);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  NSDrawContext context(painter, config, {layout.BW, layout.BH, layout.SH, layout.SV});
  DrawNSTerminals(context, LayoutReal(node, "X"), LayoutReal(node, "Y"), LayoutReal(node, "W"), LayoutReal(node, "H"));
  // ChartRows::Of gets area and index, so only the rows that can reach area are drawn.
  DrawNSNode(node, context, ChartRows::Of(area, index));
}

ChartLayoutResult DrawXmlNSChart(XmlNode node, QImage& image, TKxConfig config, TextMeasurer& measurer) {
  ChartLayoutResult layout = FitNSChart(node, config, measurer);
  // A chart that still exceeds the bound after the last pass is cut off at it.
  QImage canvas = MakeChartImage(QSize(layout.ImageWidth, layout.ImageHeight));
  PaintNSChart(node, canvas, config, layout, canvas.rect());
  image.swap(canvas);
  // Report the size the canvas really has, which may be smaller than the layout asked for.
  layout.ImageWidth = image.width();
  layout.ImageHeight = image.height();
  return layout;
}

ChartLayoutResult DrawXmlNSChart(XmlNode node, QImage& image, TKxConfig config) {
  // The measurer lives only for this one call.
  std::unique_ptr<TextMeasurer> measurer = MakeQtTextMeasurer();
  return DrawXmlNSChart(node, image, std::move(config), *measurer);
}
