#include "ChartTiles.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>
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

// The tiles held fill 64 MiB at most, at any ratio and whatever the chart's size.
TEST(ChartTiles, HoldsABoundedNumberOfTilesForAChartOfAnySize) {
  for (const double ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    PixelPainter painter;
    ChartTiles image;
    image.SetRatio(ratio);
    image.Reset({2'000'000, 3'000'000}, Using(painter));
    const QRect far(1'999'000, 2'999'000, 1000, 1000);
    EXPECT_TRUE(Holds(image.Render(far), far.topLeft()));
    // More tiles than the bound, whose tiles are larger at a larger ratio.
    for (int x = 0; x < 40 * kTile / (ratio * ratio); x += kTile) image.Prepare(QRect(x, 0, kTile, 10 * kTile));
    EXPECT_EQ(image.CachedTileCount(), int(ChartTiles::kCachedTiles / (ratio * ratio)));
    EXPECT_TRUE(Holds(image.Render(far), far.topLeft()));  // painted again once it was dropped
  }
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

// A view of a window at ratio device pixels to a logical one, showing the chart's area as the
// window's paint event does.
QImage DrawnView(ChartTiles& image, const QRect& area, double ratio) {
  QImage view(int(std::ceil(area.width() * ratio)), int(std::ceil(area.height() * ratio)),
              QImage::Format_ARGB32_Premultiplied);
  view.setDevicePixelRatio(ratio);
  view.fill(Qt::black);
  QPainter painter(&view);
  painter.translate(-area.topLeft());
  image.Draw(painter, area);
  return view;
}

TEST(ChartTiles, AtAnyRatioTheTilesAreCutFromTheChartsDevicePixelsAndJoinWithoutASeam) {
  const struct {
    const char* Name;
    double Ratio;
    QRect View;  // logical
    QPoint FirstDevicePixel;
  } cases[] = {
      {"ratio 1", 1, QRect(250, 240, 20, 30), QPoint(250, 240)},
      {"ratio 1.5", 1.5, QRect(250, 240, 20, 30), QPoint(375, 360)},
      {"ratio 1.5, at an odd logical pixel: the half device pixel taken away from zero", 1.5, QRect(251, 241, 20, 30),
       QPoint(377, 362)},
      {"ratio 2", 2, QRect(250, 240, 20, 30), QPoint(500, 480)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    PixelPainter painter;
    ChartTiles image;
    image.SetRatio(c.Ratio);
    image.Reset({600, 700}, Using(painter));
    const QImage view = DrawnView(image, c.View, c.Ratio);
    EXPECT_TRUE(Holds(view, c.FirstDevicePixel));
    // A tile covers as much of the chart at any ratio: four tiles, a row's two on one canvas.
    ASSERT_EQ(painter.Origins.size(), 2u);
    const int edge = int(std::ceil(4 * c.Ratio));
    EXPECT_EQ(painter.Origins[0], QPoint(-edge, -edge));  // each canvas with a few device pixels round it
    EXPECT_EQ(painter.Origins[1], QPoint(-edge, int(kTile * c.Ratio) - edge));
  }
}

// Exports and printing take the chart at ratio 1, whatever the screen's, and leave its tiles alone.
TEST(ChartTiles, RendersAtRatio1WhateverTheScreensRatioAndKeepsTheScreensTiles) {
  PixelPainter painter;
  ChartTiles image;
  image.SetRatio(2);
  image.Reset({600, 700}, Using(painter));
  const QRect frame(10, 100, 400, 300);
  image.Xor(frame, 0x00FFFFFF);
  image.Prepare(QRect(0, 0, 100, 100));
  const int held = image.CachedTileCount();
  const QImage whole = image.Whole();
  EXPECT_EQ(whole.size(), QSize(600, 700));
  EXPECT_EQ(whole.devicePixelRatio(), 1);
  for (int y = 0; y < 700; y += 7)
    for (int x = 0; x < 600; x += 11) {
      const QRgb plain = PixelColour(x, y).rgba();
      ASSERT_EQ(whole.pixel(x, y), frame.contains(x, y) ? plain ^ 0x00FFFFFFu : plain) << x << "," << y;
    }
  // So are the tiles the bitmap export paints itself.
  const QImage tile = image.PaintTiles(1, 1, 1, image.NewPaint()).front();
  EXPECT_EQ(tile.size(), QSize(ChartTiles::kTileSide, ChartTiles::kTileSide));
  EXPECT_EQ(tile, whole.copy(image.TileArea(1, 1)));
  EXPECT_EQ(image.CachedTileCount(), held);
  EXPECT_EQ(image.Ratio(), 2);
}

TEST(ChartTiles, ANewRatioRepaintsTheTilesAndKeepsTheXorAreas) {
  PixelPainter painter;
  ChartTiles image;
  image.Reset({300, 300}, Using(painter));
  image.Xor(QRect(10, 20, 30, 40), 0x00FFFFFF);
  image.Prepare(QRect(0, 0, 10, 10));
  image.SetRatio(2);
  EXPECT_EQ(image.CachedTileCount(), 0);
  const QImage view = DrawnView(image, QRect(0, 0, 100, 100), 2);
  // A line of one logical pixel on x = 10 begins at device column 19 at ratio 2.
  EXPECT_EQ(view.pixel(19, 39), PixelColour(19, 39).rgba() ^ 0x00FFFFFFu);
  EXPECT_EQ(view.pixel(18, 39), PixelColour(18, 39).rgba());
  EXPECT_EQ(view.pixel(78, 118), PixelColour(78, 118).rgba() ^ 0x00FFFFFFu);
  EXPECT_EQ(view.pixel(79, 118), PixelColour(79, 118).rgba());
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
