#include "PixelGrid.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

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
    EXPECT_EQ(LinePixels(c.Coordinate, c.PenWidth), c.Pixels);
    EXPECT_EQ(LineCentre(c.Coordinate, c.PenWidth), (c.Pixels.Low + c.Pixels.High) / 2.0);
  }
}

TEST(PixelGrid, FlatEndsStopAtTheNearestPixelEdge) {
  EXPECT_EQ(PixelEdge(40), 40);
  EXPECT_EQ(PixelEdge(40.49), 40);
  EXPECT_EQ(PixelEdge(40.5), 41);
  EXPECT_EQ(PixelEdge(40.5 - 1e-6), 41);
  EXPECT_EQ(PixelEdge(-3.7), -4);
  EXPECT_EQ(PixelEdge(1e300), 1 << 30);
}

TEST(PixelGrid, PointsMoveToTheirLineCentres) {
  const std::vector<QPointF> points{{10, 20}, {30.75, 40.25}};
  EXPECT_EQ(LineCentres(points, 1), QPolygonF({{10.5, 20.5}, {30.5, 40.5}}));
  EXPECT_EQ(LineCentres(points, 2), QPolygonF({{10, 20}, {31, 40}}));
}

}  // namespace
