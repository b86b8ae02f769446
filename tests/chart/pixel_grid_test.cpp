/*
 * Checks how lines snap to the device pixel grid. LinePixels gives the half-open span [Low, High)
 * of device pixels a pen covers at a coordinate and ratio, and LineCentre is that span's midpoint
 * in logical units. DevicePenPixels counts the pixels a pen covers, PixelEdge rounds a flat end to
 * a pixel edge, and LineCentres moves points to their line centres.
 */
#include "PixelGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// An odd width fills the pixel the coordinate lies in; an even width centres on the nearest pixel
// edge, so 60.6 gives 60 to 62, and 60.5 ties upwards.
TEST(PixelGrid, LinesCoverWholePixelsCentredByTheirWidth) {
  const struct {
    const char* Name;
    double Coordinate, PenWidth;
    PixelSpan Pixels;
  } cases[] = {
      {"1 pixel on a whole coordinate: the pixel from it", 60, 1, {60, 61}},
      {"1 pixel anywhere inside a pixel: that pixel", 60.75, 1, {60, 61}},
      {"1 pixel a rounding error below a whole coordinate", 60 - 1e-6, 1, {60, 61}},
      {"1 pixel a rounding error above it", 60 + 1e-6, 1, {60, 61}},
      {"2 pixels on a whole coordinate: one pixel each side", 60, 2, {59, 61}},
      {"2 pixels nearer the next pixel edge", 60.6, 2, {60, 62}},
      {"2 pixels on a pixel centre: halves go upwards", 60.5, 2, {60, 62}},
      {"2 pixels a rounding error below the centre", 60.5 - 1e-6, 2, {60, 62}},
      {"3 pixels on a whole coordinate", 60, 3, {59, 62}},
      {"negative coordinates", -0.5, 1, {-1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(LinePixels(c.Coordinate, c.PenWidth, 1), c.Pixels);
    EXPECT_EQ(LineCentre(c.Coordinate, c.PenWidth, 1), (c.Pixels.Low + c.Pixels.High) / 2.0);
  }
}

TEST(PixelGrid, OnADenserDeviceLinesCoverWholeDevicePixels) {
  const struct {
    const char* Name;
    double Coordinate, PenWidth, Ratio;
    PixelSpan Pixels;
  } cases[] = {
      {"1 pixel at 2: two device pixels centred on the coordinate", 60, 1, 2, {119, 121}},
      {"2 pixels at 2: four", 60, 2, 2, {118, 122}},
      {"1 pixel at 1.5: two device pixels, not one and a half", 60, 1, 1.5, {89, 91}},
      {"1 pixel at 1.5 on the next coordinate: two again", 61, 1, 1.5, {91, 93}},
      {"2 pixels at 1.5: three", 60, 2, 1.5, {89, 92}},
      {"1 pixel at 1.25: one device pixel", 60, 1, 1.25, {75, 76}},
      {"2 pixels at 1.25: 2.5 taken to the even neighbour", 60, 2, 1.25, {74, 76}},
      {"a pen thinner than a device pixel still covers one", 60, 0.2, 1.5, {90, 91}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(LinePixels(c.Coordinate, c.PenWidth, c.Ratio), c.Pixels);
    EXPECT_DOUBLE_EQ(LineCentre(c.Coordinate, c.PenWidth, c.Ratio), (c.Pixels.Low + c.Pixels.High) / 2.0 / c.Ratio);
  }
}

// At every eighth of a pixel from 0 to 40, the span width equals DevicePenPixels, so a line never
// thickens or thins as it moves.
TEST(PixelGrid, APenIsTheSameNumberOfDevicePixelsWhereverItLies) {
  for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0})
    for (const double penWidth : {1.0, 2.0}) {
      const int pixels = DevicePenPixels(penWidth, ratio);
      EXPECT_EQ(pixels, std::max(1, int(std::nearbyint(penWidth * ratio))));
      EXPECT_DOUBLE_EQ(DevicePenWidth(penWidth, ratio) * ratio, pixels);
      for (double c = 0; c < 40; c += 0.125) {
        const PixelSpan span = LinePixels(c, penWidth, ratio);
        ASSERT_EQ(span.High - span.Low, pixels) << "ratio " << ratio << ", pen " << penWidth << ", at " << c;
      }
    }
}

// Half rounds upwards, values within a rounding error below half count as half, and a huge value
// is clamped to 1 << 30.
TEST(PixelGrid, FlatEndsStopAtTheNearestPixelEdge) {
  EXPECT_EQ(PixelEdge(40), 40);
  EXPECT_EQ(PixelEdge(40.49), 40);
  EXPECT_EQ(PixelEdge(40.5), 41);
  EXPECT_EQ(PixelEdge(40.5 - 1e-6), 41);
  EXPECT_EQ(PixelEdge(-3.7), -4);
  EXPECT_EQ(PixelEdge(1e300), 1 << 30);
}

// A 1-pixel line moves to the centre of its pixel (30.75 to 30.5); a 2-pixel line moves to the
// nearest edge (30.75 to 31, 40.25 to 40).
TEST(PixelGrid, PointsMoveToTheirLineCentres) {
  const std::vector<QPointF> points{{10, 20}, {30.75, 40.25}};
  EXPECT_EQ(LineCentres(points, 1, 1), QPolygonF({{10.5, 20.5}, {30.5, 40.5}}));
  EXPECT_EQ(LineCentres(points, 2, 1), QPolygonF({{10, 20}, {31, 40}}));
}

}  // namespace
