// Images that chart pictures are painted into: tiles, previews and exports of a chart's part.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <cstdint>

// A white image of size (each side at least 1) in the format charts are painted in; throws
// std::runtime_error when the memory cannot be had.
QImage MakeChartImage(QSize size);

// The chart area, in logical pixels, that canvas covers when its top-left pixel is the chart's device
// pixel at origin at the canvas's device pixel ratio.
QRectF CanvasArea(const QImage& canvas, QPoint origin);

// A white image of size logical pixels (each side at least 1) at ratio device pixels to a logical one.
QImage MakeChartImageAt(QSize size, double ratio);

// An area of logical pixels in the device pixels of a device of ratio: each edge goes where a line of
// one logical pixel on it begins (PixelGrid.h), so an area that starts on a chart line's pixels does
// at every ratio; at ratio 1 the area itself.
QRect DeviceArea(const QRect& area, double ratio);

// XORs the pixels of a 32-bit image within area (device pixels) with mask.
void XorPixels(QImage& image, const QRect& area, uint32_t mask);
