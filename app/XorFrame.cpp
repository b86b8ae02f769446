/*
 * XORs a selection frame into a chart image, either directly on a QImage or through ChartTiles.
 */
#include "XorFrame.h"

#include "ChartImage.h"
#include "ColorToArgb.h"

namespace {

// Zeroing the top byte leaves alpha unchanged in ARGB32 formats.
uint32_t FrameMask(int32_t colorSelected) { return ~ColorToArgb(colorSelected) & 0x00FFFFFFu; }

}  // namespace

void XorFrame(QImage& image, const ChartFrame& frame, int32_t colorSelected) {
  if (image.isNull() || !frame.Exists()) return;
  // Any other format becomes RGB32 first, in the caller's own image.
  if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32 &&
      image.format() != QImage::Format_ARGB32_Premultiplied)
    image.convertTo(QImage::Format_RGB32);
  XorPixels(image, DeviceArea(frame.Area(), image.devicePixelRatio()), FrameMask(colorSelected));
}

void XorFrame(ChartTiles& image, const ChartFrame& frame, int32_t colorSelected) {
  if (frame.Exists()) image.Xor(frame.Area(), FrameMask(colorSelected));
}
