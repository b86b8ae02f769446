// Where chart lines land on the pixel grid. Pixel n covers the coordinates from n up to n + 1; a
// line along an axis covers whole pixels, so it shows in exactly its colour, and every line is
// placed by one rule in the chart's own coordinates, so a picture painted at a whole-pixel offset
// is the same picture moved.
#pragma once

#include <QPointF>
#include <QPolygonF>

#include <span>

// The pixels from Low up to, not including, High.
struct PixelSpan {
  int Low = 0, High = 0;
  bool operator==(const PixelSpan&) const = default;
};

// The pixel edge nearest to c, halves upwards: where a line's flat end stops.
int PixelEdge(double c);
// The pixels across a line of penWidth centred on c: its near side taken to the nearest pixel edge,
// so a line of odd width is centred on a pixel centre and one of even width on a pixel edge.
PixelSpan LinePixels(double c, double penWidth);
// The centre of LinePixels(c, penWidth).
double LineCentre(double c, double penWidth);
// The points with both coordinates moved to their LineCentre, for strokes that are not filled.
QPolygonF LineCentres(std::span<const QPointF> points, double penWidth);
