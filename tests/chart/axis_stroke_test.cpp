#include "AxisStroke.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cstdlib>
#include <vector>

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
  StrokeAxisPolyline(painter, Qt::black, penWidth, points);
  return image;
}

// The painter's own stroke of the polyline, flat ends and mitred corners, closed when it ends
// where it starts.
QImage Stroked(const std::vector<QPointF>& points, double penWidth) {
  QPainterPath path(points.front());
  for (size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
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

// The largest difference of grey between the images, leaving out the pixels next to the points.
int LargestDifference(const QImage& a, const QImage& b, const std::vector<QPointF>& leftOut) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QPointF centre(x + 0.5, y + 0.5);
      if (std::any_of(leftOut.begin(), leftOut.end(),
                      [&](QPointF p) { return std::abs(p.x() - centre.x()) < 1.5 && std::abs(p.y() - centre.y()) < 1.5; }))
        continue;
      largest = std::max(largest, std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))));
    }
  return largest;
}

TEST(AxisStroke, OnWholePixelsItIsThePaintersOwnStroke) {
  const struct {
    const char* name;
    double penWidth;
    std::vector<QPointF> points;
  } cases[] = {
      {"closed rectangle, 2 pixels", 2, {{10, 10}, {50, 10}, {50, 30}, {10, 30}, {10, 10}}},
      {"open corner, 1 pixel on pixel centres", 1, {{10.5, 10.5}, {40.5, 10.5}, {40.5, 30.5}}},
      {"straight run, turn and run back, 2 pixels", 2, {{10, 40}, {20, 40}, {30, 40}, {30, 50}, {10, 50}}},
      {"repeated point and a point off by a rounding error", 2, {{12, 8}, {12, 8 + 1e-9}, {12, 20}, {40, 20}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_LE(LargestDifference(Filled(c.points, c.penWidth), Stroked(c.points, c.penWidth), {}), 1);
  }
}

TEST(AxisStroke, BetweenPixelsItAntialiasesAsThePaintersStrokeDoes) {
  // A 1-pixel line on whole coordinates covers half of two rows. The pixels of a corner differ: its
  // rectangles meet inside them, and the painter's stroke overlaps itself there.
  const std::vector<QPointF> box{{10, 10}, {50, 10}, {50, 30}, {10, 30}, {10, 10}};
  const QImage filled = Filled(box, 1);
  EXPECT_LE(LargestDifference(filled, Stroked(box, 1), box), 1);
  EXPECT_EQ(qGray(filled.pixel(30, 9)), qGray(filled.pixel(30, 10)));
  EXPECT_NEAR(qGray(filled.pixel(30, 9)), 128, 2);
}

}  // namespace
