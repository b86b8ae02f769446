// Antialiased strokes of chart lines that run along the axes, painted as filled rectangles: the
// painter's own stroker goes pixel by pixel, which dominates the painting of a large chart.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

#include <span>

// Whether the segment from a to b is horizontal or vertical (or a point).
bool IsAxisSegment(QPointF a, QPointF b);

// Strokes the polyline through points, every segment of which IsAxisSegment, as a pen of
// penWidth in color with flat ends and mitred corners would; a polyline that ends where it starts
// is closed, its first corner mitred too.
void StrokeAxisPolyline(QPainter& painter, const QColor& color, double penWidth, std::span<const QPointF> points);
