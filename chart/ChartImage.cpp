/*
 * Allocates white premultiplied ARGB chart images, optionally at a device pixel ratio. It maps
 * areas between logical and device pixels with PixelGrid rounding, and flips pixel bits within an
 * area clipped to the image.
 */
#include "ChartImage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "PixelGrid.h"

QImage MakeChartImage(QSize size) {
  // An empty size would make a null image, which would throw as if memory ran out.
  size = size.expandedTo(QSize(1, 1));
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull())
    throw std::runtime_error("Not enough memory for a chart image of " + std::to_string(size.width()) + " x " +
                             std::to_string(size.height()) + " pixels");
  image.fill(Qt::white);
  return image;
}

QRectF CanvasArea(const QImage& canvas, QPoint origin) {
  const double ratio = canvas.devicePixelRatio();
  return QRectF(QPointF(origin) / ratio, QSizeF(canvas.size()) / ratio);
}

QImage MakeChartImageAt(QSize size, double ratio) {
  // Device sizes round up: width 101 at ratio 1.5 gives 152.
  QImage image = MakeChartImage(QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio))));
  image.setDevicePixelRatio(ratio);
  return image;
}

QRect DeviceArea(const QRect& area, double ratio) {
  // Edges are mapped, not sizes, so adjacent areas meet without gap or overlap.
  const auto edge = [ratio](int c) { return LinePixels(c, 1, ratio).Low; };
  return QRect(QPoint(edge(area.left()), edge(area.top())),
               QPoint(edge(area.left() + area.width()) - 1, edge(area.top() + area.height()) - 1));
}

void XorPixels(QImage& image, const QRect& area, uint32_t mask) {
  const QRect pixels = area.intersected(image.rect());
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
    for (int x = pixels.left(); x <= pixels.right(); ++x) line[x] ^= mask;
  }
}
