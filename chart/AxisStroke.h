// Strokes of chart lines on a painter's device, at its device pixel ratio: lines that run along the
// axes are painted as filled rectangles of whole device pixels placed by PixelGrid.h, so each shows
// in exactly its colour (the painter's own stroker, which goes pixel by pixel, would also dominate
// the painting of a large chart); other lines are stroked as wide as DevicePenWidth.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>

#include <span>

// The device pixel ratio of the painter's device.
double DeviceRatio(const QPainter& painter);

// Sets painter up to paint in the chart's device pixels: one unit is one device pixel, and the chart's
// device pixel (0, 0) lands where the painter put the chart's origin, taken to a whole device pixel
// (halves away from zero); returns that device pixel. The caller saves and restores the painter.
QPoint EnterChartDevicePixels(QPainter& painter);

// Whether the segment from a to b is horizontal or vertical (or a point).
bool IsAxisSegment(QPointF a, QPointF b);

// Strokes the polyline through points, every segment of which IsAxisSegment, as a pen of
// penWidth in color with flat ends and mitred corners would, on the device pixels LinePixels gives
// across each segment and from the PixelEdge of each flat end; a polyline that ends where it starts
// is closed, its first corner mitred too. Each corner's pixels are filled once. The painter's
// transform moves the chart by whole device pixels.
void StrokeAxisPolyline(QPainter& painter, const QColor& color, double penWidth, std::span<const QPointF> points);

// Whether a figure within bounds (the painter's coordinates), give or take reach device pixels, can
// paint anything on the painter's device: a figure wholly off the device is skipped, which makes no
// difference to the pixels and saves its outline and rasterization.
bool MayPaint(const QPainter& painter, const QRectF& bounds, double reach);
// How far, in device pixels, a stroke of pen as wide as DevicePenPixels at ratio reaches past the
// points it goes through, antialiasing included.
double StrokeReach(const QPen& pen, double ratio);

// Strokes path with pen, as wide as DevicePenWidth, by filling the outline the pen covers. Unlike
// the painter's stroker for thin lines, which steps along a line from where the device cuts it, this
// gives the same pixels whichever part of the chart one painting covers.
void StrokeChartPath(QPainter& painter, const QPen& pen, const QPainterPath& path);
// The same for the open polyline through points, each moved to its LineCentres.
void StrokeChartPolyline(QPainter& painter, const QPen& pen, std::span<const QPointF> points);
