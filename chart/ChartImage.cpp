#include "ChartImage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

int BoundedSide(double value) {
  if (!std::isfinite(value)) return 1;
  return int(std::clamp(std::nearbyint(value), 1.0, double(kMaxChartImageSide)));
}

}  // namespace

QSize BoundChartImageSize(double width, double height) {
  int w = BoundedSide(width), h = BoundedSide(height);
  h = int(std::min<long long>(h, kMaxChartImagePixels / w));
  return {w, h};
}

QImage AllocateChartImage(QSize size) {
  size = BoundChartImageSize(size.width(), size.height());
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull())
    throw std::runtime_error("Not enough memory for a chart image of " + std::to_string(size.width()) + " x " +
                             std::to_string(size.height()) + " pixels");
  return image;
}

QImage MakeChartImage(QSize size) {
  QImage image = AllocateChartImage(size);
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
