// Where chart lines land on a device's pixel grid. Chart coordinates are logical pixels; a device of
// ratio r has r device pixels to a logical one, and device pixel n covers the device coordinates
// from n up to n + 1. A line along an axis covers whole device pixels, so it shows in exactly its
// colour; a pen of w logical pixels is the same whole number of device pixels wherever it is drawn;
// and every line is placed by one rule in the chart's own coordinates, so a picture painted at a
// whole-device-pixel offset is the same picture moved.
#pragma once

#include <QPointF>
#include <QPolygonF>

#include <span>

// The pixels from Low up to, not including, High.
struct PixelSpan {
  int Low = 0, High = 0;
  bool operator==(const PixelSpan&) const = default;
};

// The device pixels a pen of penWidth logical pixels covers across: max(1, nearbyint(penWidth × ratio)).
int DevicePenPixels(double penWidth, double ratio);
// The width in logical pixels of DevicePenPixels, for strokes that are not filled.
double DevicePenWidth(double penWidth, double ratio);
// The device pixel edge nearest to the device coordinate c, halves upwards: where a line's flat
// end stops.
int PixelEdge(double c);
// The device pixels across a line of penWidth centred on the logical coordinate c: its near side
// taken to the nearest pixel edge, so a line of an odd number of device pixels is centred on a pixel
// centre and one of an even number on a pixel edge.
PixelSpan LinePixels(double c, double penWidth, double ratio);
// The centre of LinePixels(c, penWidth, ratio) in logical pixels.
double LineCentre(double c, double penWidth, double ratio);
// The points with both coordinates moved to their LineCentre, for strokes that are not filled.
QPolygonF LineCentres(std::span<const QPointF> points, double penWidth, double ratio);
