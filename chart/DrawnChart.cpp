#include "DrawnChart.h"

#include <algorithm>
#include <memory>

ChartLayoutResult StartChartTiles(ChartTiles& image, XmlNode node, const TKxConfig& config, ChartLayoutResult layout,
                                  PaintLaidOutChart paint) {
  layout.ImageWidth = std::max(layout.ImageWidth, 1);
  layout.ImageHeight = std::max(layout.ImageHeight, 1);
  auto copy = std::make_shared<pugi::xml_document>();
  const XmlNode drawn = copy->append_copy(node);
  auto index = std::make_shared<const ChartRowIndex>(drawn);
  image.Reset({layout.ImageWidth, layout.ImageHeight},
              [copy, drawn, index, config, layout, paint](QImage& canvas, QPoint origin) {
                paint(drawn, canvas, origin, config, layout, index.get());
              });
  return layout;
}
