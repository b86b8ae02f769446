// Images that chart pictures are painted into: tiles, previews and exports of a chart's part.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>

// A white image of size (each side at least 1) in the format charts are painted in; throws
// std::runtime_error when the memory cannot be had.
QImage MakeChartImage(QSize size);

// XORs the pixels of a 32-bit image within area with mask.
void XorPixels(QImage& image, const QRect& area, uint32_t mask);
