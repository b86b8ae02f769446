#include "XorFrame.h"

#include <algorithm>

#include "ColorToArgb.h"

void XorFrame(QImage& image, const ChartFrame& frame, int32_t colorSelected) {
  if (image.isNull() || !frame.Exists()) return;
  if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32 &&
      image.format() != QImage::Format_ARGB32_Premultiplied)
    image.convertTo(QImage::Format_RGB32);
  const uint32_t mask = ~ColorToArgb(colorSelected) & 0x00FFFFFFu;
  const int left = std::max(frame.Left, 0), right = std::min(frame.Right, image.width());
  const int top = std::max(frame.Top, 0), bottom = std::min(frame.Bottom, image.height());
  for (int y = top; y < bottom; ++y) {
    auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
    for (int x = left; x < right; ++x) line[x] ^= mask;
  }
}
