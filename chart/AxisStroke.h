// Strokes of chart lines that run along the axes, painted as filled rectangles of whole pixels
// placed by PixelGrid.h: each shows in exactly its colour, and the painter's own stroker, which goes
// pixel by pixel, would dominate the painting of a large chart.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>

#include <span>

// Whether the segment from a to b is horizontal or vertical (or a point).
bool IsAxisSegment(QPointF a, QPointF b);

// Strokes the polyline through points, every segment of which IsAxisSegment, as a pen of
// penWidth in color with flat ends and mitred corners would, on the pixels LinePixels gives across
// each segment and from the PixelEdge of each flat end; a polyline that ends where it starts is
// closed, its first corner mitred too. Each corner's pixels are filled once.
void StrokeAxisPolyline(QPainter& painter, const QColor& color, double penWidth, std::span<const QPointF> points);

// The painter's device, in the painter's coordinates.
QRectF DeviceArea(const QPainter& painter);
// Whether a figure within bounds (the painter's coordinates), give or take reach pixels, can paint
// anything on the painter's device: a figure wholly off the device is skipped, which makes no
// difference to the pixels and saves its outline and rasterization.
bool MayPaint(const QPainter& painter, const QRectF& bounds, double reach);
// How far a stroke of pen reaches past the points it goes through, antialiasing included.
double StrokeReach(const QPen& pen);

// Strokes path with pen by filling the outline the pen covers. Unlike the painter's stroker for
// thin lines, which steps along a line from where the device cuts it, this gives the same pixels
// whichever part of the chart one painting covers.
void StrokeChartPath(QPainter& painter, const QPen& pen, const QPainterPath& path);
// The same for the open polyline through points.
void StrokeChartPolyline(QPainter& painter, const QPen& pen, const QPolygonF& points);
