/*
 * Checks StrokeAxisPolyline and StrokeChartPolyline, which paint polylines through an antialiasing
 * painter. On whole-pixel geometry the axis stroke must match QPainterPathStroker's flat-capped,
 * mitred stroke. On any coordinates it must cover whole pixels in exactly the given colour, and it
 * must move unchanged under whole-pixel translations. Chart strokes painted in small device-pixel
 * tiles must equal the whole picture. On devices with a ratio above 1 each axis line keeps a fixed
 * count of device rows, and slanted lines carry as much ink as the pen's axis lines.
 */
#include "AxisStroke.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "PixelGrid.h"

namespace {

QImage White() {
  QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  return image;
}

QImage Filled(const std::vector<QPointF>& points, double penWidth) {
  QImage image = White();
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Filled and Stroked draw the same points on identical white images, so the two results can be
  // compared pixel by pixel.
  StrokeAxisPolyline(painter, Qt::black, penWidth, points);
  return image;
}

// The painter's own stroke of the polyline, flat ends and mitred corners, closed when it ends
// where it starts.
QImage Stroked(const std::vector<QPointF>& points, double penWidth) {
  QPainterPath path(points.front());
  for (size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
  // Closing the subpath lets the stroker mitre the corner where the end meets the start, instead
  // of leaving two flat ends there.
  if (points.front() == points.back()) path.closeSubpath();
  QPainterPathStroker stroker;
  stroker.setWidth(penWidth);
  stroker.setCapStyle(Qt::FlatCap);
  stroker.setJoinStyle(Qt::MiterJoin);
  QImage image = White();
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(stroker.createStroke(path), Qt::black);
  return image;
}

// The largest difference of grey between the images.
int LargestDifference(const QImage& a, const QImage& b) {
  // Both images must have a's size; qGray reduces each pixel to one grey level before comparing.
  int largest = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      largest = std::max(largest, std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))));
  return largest;
}

TEST(AxisStroke, OnWholePixelsItIsThePaintersOwnStroke) {
  const struct {
    const char* Name;
    double PenWidth;
    std::vector<QPointF> Points;
  } cases[] = {
      {"closed rectangle, 2 pixels", 2, {{10, 10}, {50, 10}, {50, 30}, {10, 30}, {10, 10}}},
      {"open corner, 1 pixel on pixel centres, ends on pixel edges", 1, {{10, 10.5}, {40.5, 10.5}, {40.5, 30}}},
      {"straight run, turn and run back, 2 pixels", 2, {{10, 40}, {20, 40}, {30, 40}, {30, 50}, {10, 50}}},
      {"repeated point and a point off by a rounding error", 2, {{12, 8}, {12, 8 + 1e-9}, {12, 20}, {40, 20}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // A tolerance of one grey level allows for rounding along antialiased edges.
    EXPECT_LE(LargestDifference(Filled(c.Points, c.PenWidth), Stroked(c.Points, c.PenWidth)), 1);
  }
}

// The pixels of the image that are not white; nothing when one of them is not exactly color.
std::optional<QRegion> Painted(const QImage& image, QColor color) {
  QRegion painted;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel == Qt::white) continue;
      // A partly covered pixel blends with white and fails here, which is how the test demands
      // whole pixels.
      if (pixel != color) return std::nullopt;
      painted += QRect(x, y, 1, 1);
    }
  return painted;
}

// With a 1-pixel pen at y 20.7 the row is 20, and the ends 9.6 and 50.4 go to the nearest pixel
// edges 10 and 50, giving QRect(10, 20, 40, 1).
TEST(AxisStroke, AnyCoordinatesGiveWholePixelsInExactlyTheColour) {
  const QColor color(0x12, 0x34, 0x56);
  const struct {
    const char* Name;
    double PenWidth;
    std::vector<QPointF> Points;
    QRegion Pixels;
  } cases[] = {
      {"1 pixel on a whole coordinate: the row from it", 1, {{10, 20}, {50, 20}}, QRect(10, 20, 40, 1)},
      {"1 pixel inside a row, ends taken to the nearest pixel edges",
       1,
       {{9.6, 20.7}, {50.4, 20.7}},
       QRect(10, 20, 40, 1)},
      {"1 pixel vertical", 1, {{30.2, 5}, {30.2, 45}}, QRect(30, 5, 1, 40)},
      {"2 pixels on a whole coordinate: a row each side", 2, {{10, 20}, {50, 20}}, QRect(10, 19, 40, 2)},
      {"2 pixels on a pixel centre", 2, {{10, 20.5}, {50, 20.5}}, QRect(10, 20, 40, 2)},
      {"closed rectangle between pixels, 1 pixel: corners filled, none beyond",
       1,
       {{10.3, 10.3}, {50.3, 10.3}, {50.3, 30.3}, {10.3, 30.3}, {10.3, 10.3}},
       QRegion(10, 10, 41, 21).subtracted(QRegion(11, 11, 39, 19))},
      {"closed rectangle, 2 pixels, sides computed by different sums",
       2,
       {{10, 10}, {0.1 + 0.2 + 49.7, 10}, {50, 30}, {10, 30 - 1e-9}, {10, 10}},
       QRegion(9, 9, 42, 22).subtracted(QRegion(11, 11, 38, 18))},
  };
  // For the rectangle from 10.3 to 50.3 the frame covers columns 10 to 50 and rows 10 to 30,
  // corners included: QRegion(10, 10, 41, 21) less its inside.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    QImage image = White();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    StrokeAxisPolyline(painter, color, c.PenWidth, c.Points);
    painter.end();
    const std::optional<QRegion> painted = Painted(image, color);
    ASSERT_TRUE(painted) << "a pixel neither white nor the line's colour";
    // The xor keeps the pixels in exactly one of the painted and expected regions, so an empty
    // bounding rectangle means the two are equal.
    const QRect wrong = painted->xored(c.Pixels).boundingRect();
    EXPECT_TRUE(wrong.isEmpty()) << "pixels painted or left out within (" << wrong.x() << ", " << wrong.y() << ") "
                                 << wrong.width() << " x " << wrong.height();
  }
}

TEST(AxisStroke, AWholePixelOffsetMovesThePictureUnchanged) {
  const std::vector<QPointF> box{{10.3, 12.5}, {40.7, 12.5}, {40.7, 30.25}, {10.3, 30.25}, {10.3, 12.5}};
  const QImage whole = Filled(box, 1);
  QImage tile = White();
  QPainter painter(&tile);
  painter.setRenderHint(QPainter::Antialiasing);
  // A whole-pixel shift must move every pixel unchanged, so the tile at the origin equals the
  // whole picture seen from (7, 9).
  painter.translate(-7, -9);
  StrokeAxisPolyline(painter, Qt::black, 1, box);
  painter.end();
  EXPECT_EQ(tile.copy(0, 0, 50, 50), whole.copy(7, 9, 50, 50));
}

// The part of the stroke on the device pixels of part at ratio.
QImage StrokedPart(const QPolygonF& points, const QPen& pen, QRect part, double ratio) {
  QImage image(part.size(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // part is in device pixels, so its corner is divided by the ratio to give the logical
  // translation that puts that corner at the image origin.
  painter.translate(-QPointF(part.topLeft()) / ratio);
  StrokeChartPolyline(painter, pen, points);
  return image;
}

TEST(AxisStroke, AStrokePaintedInPartsGivesThePixelsOfTheWhole) {
  // Parts at every whole-device-pixel offset, so that some lie just past the points, where only a
  // mitred corner or the antialiasing of a wide pen reaches.
  const struct {
    const char* Name;
    QPolygonF Points;
    double PenWidth;
  } cases[] = {
      {"sharp corner", QPolygonF({{20, 30}, {50, 34}, {20, 38}}), 2},
      {"wide slant", QPolygonF({{25, 20}, {40, 45}}), 6},
      {"shallow slant", QPolygonF({{10, 30}, {54, 32.5}}), 1},
  };
  constexpr int kPartSide = 8;
  for (const double ratio : {1.0, 1.5, 2.0})
    for (const auto& c : cases) {
      SCOPED_TRACE(c.Name);
      SCOPED_TRACE(ratio);
      QPen pen(Qt::black, c.PenWidth);
      pen.setCapStyle(Qt::FlatCap);
      pen.setJoinStyle(Qt::MiterJoin);
      // At ratio 1.5 the whole image is 96 device pixels on a side, and every 8 by 8 tile at every
      // whole offset is compared with it.
      const int side = int(std::ceil(64 * ratio));
      const QImage all = StrokedPart(c.Points, pen, QRect(0, 0, side, side), ratio);
      for (int y = 0; y + kPartSide <= side; ++y)
        for (int x = 0; x + kPartSide <= side; ++x) {
          const QRect part(x, y, kPartSide, kPartSide);
          // Tiles must equal the whole exactly, so painting in parts can leave no seam and shift
          // no pixel.
          ASSERT_TRUE(StrokedPart(c.Points, pen, part, ratio) == all.copy(part))
              << "the part at device pixel (" << x << ", " << y << ")";
        }
    }
}

// A white image of side logical pixels at ratio device pixels to one.
QImage WhiteAt(double ratio, int side = 64) {
  // Rounding up keeps a whole number of device pixels when side times ratio is fractional.
  QImage image(int(std::ceil(side * ratio)), int(std::ceil(side * ratio)), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  return image;
}

// The runs of the line's colour down column x, as (first row, rows); nothing when a pixel there is
// neither white nor the colour.
std::optional<std::vector<std::pair<int, int>>> RunsDown(const QImage& image, int x, QColor color) {
  std::vector<std::pair<int, int>> runs;
  for (int y = 0; y < image.height(); ++y) {
    const QColor pixel = image.pixelColor(x, y);
    if (pixel == Qt::white) continue;
    if (pixel != color) return std::nullopt;
    // A pixel directly below the current run extends it; any gap starts a new run.
    if (!runs.empty() && runs.back().first + runs.back().second == y)
      ++runs.back().second;
    else
      runs.push_back({y, 1});
  }
  return runs;
}

TEST(AxisStroke, OnADenserDeviceEveryLineOfAPenIsAsManyWholeDevicePixelsInItsColour) {
  const QColor color(0x80, 0, 0);
  const struct {
    const char* Name;
    double Ratio, PenWidth;
    int DeviceRows;
  } cases[] = {
      {"1 pixel at 1", 1, 1, 1},      {"1 pixel at 1.25", 1.25, 1, 1}, {"1 pixel at 1.5", 1.5, 1, 2},
      {"2 pixels at 1.5", 1.5, 2, 3}, {"1 pixel at 2", 2, 1, 2},       {"2 pixels at 2", 2, 2, 4},
  };
  // The table fixes the rows per pen and ratio: a 1-pixel pen is 1 row at 1.25 and 2 rows at 1.5,
  // and a 2-pixel pen is 3 rows at 1.5.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    QImage image = WhiteAt(c.Ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Lines on whole, half and odd coordinates, and a picture moved by a whole number of device pixels.
    painter.translate(3 / c.Ratio, -5 / c.Ratio);
    for (const double y : {8.0, 15.0, 20.5, 27.0, 33.25, 41.0, 50.75})
      StrokeAxisPolyline(painter, color, c.PenWidth, std::vector<QPointF>{{2, y}, {60, y}});
    painter.end();
    const auto runs = RunsDown(image, image.width() / 2, color);
    ASSERT_TRUE(runs) << "a pixel neither white nor the line's colour";
    // There must be one separate run for each of the seven lines drawn.
    ASSERT_EQ(runs->size(), 7u);
    for (const auto& [first, rows] : *runs) EXPECT_EQ(rows, c.DeviceRows) << "the line from device row " << first;
  }
}

TEST(AxisStroke, OnADenserDeviceSlantedLinesAndCurvesAreAsWideAsThePensAxisLines) {
  const QColor color(0x80, 0, 0);
  for (const double ratio : {1.5, 2.0}) {
    SCOPED_TRACE(ratio);
    QImage image = WhiteAt(ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen pen(color, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // A line of slope 1/8 crosses each column at one place: its ink down a column is the pen's
    // width in device pixels (a little more for the slant).
    StrokeChartPolyline(painter, pen, std::vector<QPointF>{{0, 20}, {64, 28}});
    painter.end();
    double ink = 0;
    const int x = image.width() / 2;
    // Each pixel's ink is its darkness, from 0 for white to 1 for black.
    for (int y = 0; y < image.height(); ++y) ink += 1.0 - qGray(image.pixel(x, y)) / 255.0 * 1.0;
    // Dividing by the colour's own darkness turns the ink into rows of full colour; for 0x80, 0, 0
    // qGray is 44, so each full pixel adds about 0.83.
    const double rows = ink / (1.0 - qGray(color.rgb()) / 255.0);
    // sqrt(1 + 1/64) is how much a slope of 1/8 lengthens the line's cut down a column; 0.15 rows
    // absorbs the antialiasing.
    EXPECT_NEAR(rows, DevicePenPixels(1.0, ratio) * std::sqrt(1 + 1.0 / 64), 0.15);
  }
}

}  // namespace
