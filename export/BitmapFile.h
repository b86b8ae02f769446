// Bitmap files of chart pictures: 24-bit BMP, painted and written a row of tiles at a time, so that
// no image of the whole chart is held.
#pragma once

#include <QSize>

#include <cstdint>
#include <functional>
#include <string>

#include "ChartLayoutResult.h"
#include "ChartTiles.h"

// The size of the bitmap file of a picture of size, and the most the format can count in 32 bits.
uint64_t BitmapFileBytes(QSize size);
inline constexpr uint64_t kMaxBitmapFileBytes = 0xFFFFFFFFu;
// Whether one bitmap file of at most maxBytes can hold a picture of size.
bool BitmapHolds(QSize size, uint64_t maxBytes = kMaxBitmapFileBytes);

// The chart drawn at the largest scale below the drawn one whose picture a bitmap file of at most
// maxBytes holds: drawAt draws it at a scale and returns what the drawing used. Each step aims by
// the file's size, which whole pixels and sizes that do not shrink make only nearly right; a chart
// that still does not fit after a few steps throws ExportError naming fileName.
ChartLayoutResult DrawWithinBitmap(const ChartLayoutResult& drawn, const std::string& fileName,
                                   const std::function<ChartLayoutResult(float scale)>& drawAt,
                                   uint64_t maxBytes = kMaxBitmapFileBytes);

// Writes the pixels of image, as they are shown, to fileName as a 24-bit BMP, painted on every core
// without image's cache, which the picture a window shows keeps as it was. Throws ExportError when
// the file cannot be written or cannot hold the picture (the old file stays as it was); an error
// painting the chart goes to the caller as it is.
void WriteChartBitmap(const std::string& fileName, const ChartTiles& image);
