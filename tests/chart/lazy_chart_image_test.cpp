#include "LazyChartImage.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <stdexcept>
#include <vector>

namespace {

constexpr int kBandRows = 256;

// A colour for each row and each band of rows that paints it.
QColor RowColour(int row, int band) { return QColor(row % 200, band * 60, 0); }

// Paints every row of the area it is given in its colour for the band asked for (which the area
// overhangs by a few rows), and keeps the areas.
struct RowPainter {
  std::vector<QRect> areas;
  int throwingBand = -1;

  void operator()(QImage& image, const QRect& area) {
    areas.push_back(area);
    const int band = (area.top() + kBandRows / 2) / kBandRows;
    QPainter painter(&image);
    for (int y = area.top(); y <= area.bottom(); ++y)
      painter.fillRect(QRect(0, y, image.width(), 1), RowColour(y, band));
    if (band == throwingBand) throw std::runtime_error("painting failed");
  }
};

// Whether each row holds the colour that its own band painted.
bool RowsHold(const QImage& image, int from, int to) {
  for (int y = from; y < to; ++y)
    if (image.pixelColor(0, y) != RowColour(y, y / kBandRows)) return false;
  return true;
}

TEST(LazyChartImage, PaintsEachBandOnceWhenFirstAskedFor) {
  RowPainter painter;
  LazyChartImage image;
  image.Reset({50, 600}, [&](QImage& canvas, const QRect& area) { painter(canvas, area); });
  EXPECT_TRUE(painter.areas.empty());
  image.Painted(QRect(10, 300, 5, 20));
  image.Painted(QRect(0, 400, 50, 1));
  ASSERT_EQ(painter.areas.size(), 1u);
  EXPECT_EQ(painter.areas[0].top(), kBandRows - 4);  // the band, and a few rows either side put back
  const QImage& whole = image.Whole();
  EXPECT_EQ(painter.areas.size(), 3u);
  EXPECT_TRUE(RowsHold(whole, 0, 600));
  image.Whole();
  EXPECT_EQ(painter.areas.size(), 3u);
}

TEST(LazyChartImage, ABandThatFailsReportsOnceAndLeavesItsNeighboursAlone) {
  RowPainter painter;
  painter.throwingBand = 1;
  LazyChartImage image;
  image.Reset({50, 600}, [&](QImage& canvas, const QRect& area) { painter(canvas, area); });
  image.Painted(QRect(0, 0, 1, 1));
  EXPECT_THROW(image.Painted(QRect(0, 300, 1, 1)), std::runtime_error);
  EXPECT_NO_THROW(image.Whole());
  EXPECT_TRUE(RowsHold(image.Current(), 0, 600));
  EXPECT_EQ(painter.areas.size(), 3u);
}

TEST(LazyChartImage, AnXorReachesThePartsPaintedLaterAndASecondOneUndoesIt) {
  RowPainter painter;
  LazyChartImage image;
  image.Reset({50, 600}, [&](QImage& canvas, const QRect& area) { painter(canvas, area); });
  image.Painted(QRect(0, 0, 1, 1));
  const QRect frame(10, 100, 20, 400), other(0, 550, 50, 10);
  image.Xor(frame, 0x00FFFFFF);
  image.Xor(other, 0x000000FF);
  image.Xor(other, 0x000000FF);
  const QImage& whole = image.Whole();
  for (int y = 0; y < 600; y += 7) {
    const QRgb plain = RowColour(y, y / kBandRows).rgba();
    EXPECT_EQ(whole.pixel(15, y), frame.contains(15, y) ? plain ^ 0x00FFFFFFu : plain) << y;
    EXPECT_EQ(whole.pixel(40, y), plain) << y;
  }
}

TEST(LazyChartImage, AChartBeyondTheBoundsIsCutOffAtThem) {
  LazyChartImage image;
  EXPECT_TRUE(image.isNull());
  image.Reset({40000, 10}, [](QImage&, const QRect&) {});
  EXPECT_EQ(image.size(), QSize(32767, 10));
}

}  // namespace
