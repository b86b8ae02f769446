#include "DrawnChart.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ChartFont.h"

ChartLayoutResult StartChartTiles(ChartTiles& image, XmlNode node, const TKxConfig& config, ChartLayoutResult layout,
                                  PaintLaidOutChart paint, double axis, double reach) {
  layout.ImageWidth = std::max(layout.ImageWidth, 1);
  layout.ImageHeight = std::max(layout.ImageHeight, 1);
  auto copy = std::make_shared<pugi::xml_document>();
  const XmlNode drawn = copy->append_copy(node);
  auto index = std::make_shared<const ChartAreaIndex>(drawn, axis, reach);
  // Room round each tile for the widest glyph of the chart's fonts, within reason.
  const int edge =
      int(std::ceil(std::min(2 * ChartFontPixelSize(config, layout.Scale), double(ChartTiles::kTileSide))));
  image.Reset(
      {layout.ImageWidth, layout.ImageHeight},
      [copy, drawn, index, config, layout, paint]() -> ChartTiles::Paint {
        // Each painter keeps the text layouts it makes, so that a thread painting with it shares none.
        auto textLayouts = std::make_shared<ChartTextLayouts>();
        return [copy, drawn, index, textLayouts, config, layout, paint](QImage& canvas, QPoint origin) {
          paint(drawn, canvas, origin, config, layout, *textLayouts, index.get());
        };
      },
      edge);
  return layout;
}
