#include "ChartTiles.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <stdexcept>
#include <vector>

namespace {

constexpr int kTile = ChartTiles::kTileSide;

// A colour that depends on the chart pixel only: what a chart painted in parts must show.
QColor PixelColour(int x, int y) { return QColor(x % 251, y % 241, (x / 7 + y / 5) % 256); }

// Paints every pixel of the canvas it is given in its chart pixel's colour, and keeps the origins.
struct PixelPainter {
  std::vector<QPoint> Origins;
  QPoint ThrowingOrigin{-1000, -1000};

  void operator()(QImage& canvas, QPoint origin) {
    Origins.push_back(origin);
    for (int y = 0; y < canvas.height(); ++y)
      for (int x = 0; x < canvas.width(); ++x) canvas.setPixelColor(x, y, PixelColour(origin.x() + x, origin.y() + y));
    if (origin == ThrowingOrigin) throw std::runtime_error("painting failed");
  }
};

ChartTiles::MakePaint Using(PixelPainter& painter) {
  return [&painter] { return [&painter](QImage& canvas, QPoint origin) { painter(canvas, origin); }; };
}

bool Holds(const QImage& image, QPoint at) {
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3)
      if (image.pixelColor(x, y) != PixelColour(at.x() + x, at.y() + y)) return false;
  return true;
}

TEST(ChartTiles, PaintsEachTileOnceWhenFirstAskedForAndShowsEveryPixelInPlace) {
  PixelPainter painter;
  ChartTiles image;
  image.Reset({600, 700}, Using(painter));
  EXPECT_TRUE(painter.Origins.empty());
  const QRect part(250, 240, 20, 30);  // across four tiles, two in each of two rows
  const QImage rendered = image.Render(part);
  ASSERT_EQ(painter.Origins.size(), 2u);                 // a row's neighbours on one canvas
  EXPECT_EQ(painter.Origins[1], QPoint(-4, kTile - 4));  // with a few pixels round them
  EXPECT_TRUE(Holds(rendered, part.topLeft()));
  const QImage whole = image.Whole();
  EXPECT_EQ(painter.Origins.size(), 5u);  // the tiles of each row not painted yet
  EXPECT_EQ(whole.size(), QSize(600, 700));
  EXPECT_TRUE(Holds(whole, {0, 0}));
  image.Prepare(image.Rect());
  EXPECT_EQ(painter.Origins.size(), 5u);
}

TEST(ChartTiles, PaintsTheTilesOfARowTogetherAtMostARunAtATime) {
  const struct {
    const char* Name;
    QRect Area;
    int Canvases;
  } cases[] = {
      {"one tile", QRect(10, 10, 1, 1), 1},
      {"a row of tiles", QRect(0, 0, 5 * kTile, 1), 1},
      {"two runs", QRect(kTile / 2, 0, ChartTiles::kRunTiles * kTile, 1), 2},
      {"two runs in each of two rows", QRect(0, kTile - 1, (ChartTiles::kRunTiles + 1) * kTile, 2), 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    PixelPainter painter;
    ChartTiles image;
    image.Reset({(ChartTiles::kRunTiles + 2) * kTile, 3 * kTile}, Using(painter));
    EXPECT_TRUE(Holds(image.Render(c.Area), c.Area.topLeft()));
    EXPECT_EQ(painter.Origins.size(), size_t(c.Canvases));
  }
}

TEST(ChartTiles, HoldsABoundedNumberOfTilesForAChartOfAnySize) {
  PixelPainter painter;
  ChartTiles image;
  image.Reset({2'000'000, 3'000'000}, Using(painter));
  const QRect far(1'999'000, 2'999'000, 1000, 1000);
  EXPECT_TRUE(Holds(image.Render(far), far.topLeft()));
  for (int x = 0; x < 40 * kTile; x += kTile) image.Prepare(QRect(x, 0, kTile, 10 * kTile));
  EXPECT_EQ(image.CachedTileCount(), ChartTiles::kCachedTiles);
  EXPECT_TRUE(Holds(image.Render(far), far.topLeft()));  // painted again once it was dropped
}

TEST(ChartTiles, ATileThatFailsReportsOnceAndLeavesItsNeighboursAlone) {
  PixelPainter painter;
  painter.ThrowingOrigin = {kTile - 4, -4};
  ChartTiles image;
  image.Reset({600, 100}, Using(painter));
  image.Prepare(QRect(0, 0, 1, 1));
  EXPECT_THROW(image.Prepare(QRect(300, 0, 1, 1)), std::runtime_error);
  QImage whole;
  EXPECT_NO_THROW(whole = image.Whole());
  EXPECT_TRUE(Holds(whole, {0, 0}));  // the failed tile kept what it got
  EXPECT_EQ(painter.Origins.size(), 3u);
}

TEST(ChartTiles, AnXorReachesTheTilesPaintedLaterAndASecondOneUndoesIt) {
  PixelPainter painter;
  ChartTiles image;
  image.Reset({600, 600}, Using(painter));
  image.Prepare(QRect(0, 0, 1, 1));
  const QRect frame(10, 100, 400, 300), other(0, 550, 600, 10);
  image.Xor(frame, 0x00FFFFFF);
  image.Xor(other, 0x000000FF);
  image.Xor(other, 0x000000FF);
  const QImage whole = image.Whole();
  for (int y = 0; y < 600; y += 7)
    for (int x = 0; x < 600; x += 11) {
      const QRgb plain = PixelColour(x, y).rgba();
      EXPECT_EQ(whole.pixel(x, y), frame.contains(x, y) ? plain ^ 0x00FFFFFFu : plain) << x << "," << y;
    }
}

TEST(ChartTiles, RefusesASizeItCannotAddress) {
  ChartTiles image;
  EXPECT_TRUE(image.isNull());
  for (QSize size : {QSize(0, 10), QSize(10, -1), QSize(1 << 30 | 1, 10)})
    EXPECT_THROW(image.Reset(size, [] { return [](QImage&, QPoint) {}; }), std::runtime_error)
        << size.width() << "x" << size.height();
  EXPECT_TRUE(image.isNull());
}

}  // namespace
