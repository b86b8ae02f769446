// Strokes of chart lines that run along the axes, painted as filled rectangles of whole pixels
// placed by PixelGrid.h: each shows in exactly its colour, and the painter's own stroker, which goes
// pixel by pixel, would dominate the painting of a large chart.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

#include <span>

// Whether the segment from a to b is horizontal or vertical (or a point).
bool IsAxisSegment(QPointF a, QPointF b);

// Strokes the polyline through points, every segment of which IsAxisSegment, as a pen of
// penWidth in color with flat ends and mitred corners would, on the pixels LinePixels gives across
// each segment and from the PixelEdge of each flat end; a polyline that ends where it starts is
// closed, its first corner mitred too. Each corner's pixels are filled once.
void StrokeAxisPolyline(QPainter& painter, const QColor& color, double penWidth, std::span<const QPointF> points);
