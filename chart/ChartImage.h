// Chart images of bounded size: no layout value, however large, allocates more than the bounds.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>

// The largest side the raster painter handles, and the largest pixel count (512 MB at 32 bits).
inline constexpr int kMaxChartImageSide = 32767;
inline constexpr long long kMaxChartImagePixels = 1LL << 27;

// A width and height in pixels, each taken to the nearest integer (halves to even), at least 1,
// at most kMaxChartImageSide, and the height cut so that the image holds at most
// kMaxChartImagePixels pixels. Non-finite values count as 1.
QSize BoundChartImageSize(double width, double height);

// An image of size so bounded, its pixels not set; throws std::runtime_error when the memory
// cannot be had.
QImage AllocateChartImage(QSize size);
// The same, white.
QImage MakeChartImage(QSize size);

// XORs the pixels of a 32-bit image within area with mask.
void XorPixels(QImage& image, const QRect& area, uint32_t mask);
