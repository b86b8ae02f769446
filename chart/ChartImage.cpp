#include "ChartImage.h"

#include <algorithm>
#include <stdexcept>
#include <string>

QImage MakeChartImage(QSize size) {
  size = size.expandedTo(QSize(1, 1));
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull())
    throw std::runtime_error("Not enough memory for a chart image of " + std::to_string(size.width()) + " x " +
                             std::to_string(size.height()) + " pixels");
  image.fill(Qt::white);
  return image;
}

void XorPixels(QImage& image, const QRect& area, uint32_t mask) {
  const QRect pixels = area.intersected(image.rect());
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
    for (int x = pixels.left(); x <= pixels.right(); ++x) line[x] ^= mask;
  }
}
