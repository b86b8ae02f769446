/*
 * Tests writing a tiled chart to a BMP file. The file, read back through Qt, must equal the
 * chart's whole image, XORed regions included, and must be the size BitmapFileBytes predicts.
 * Chart builds tiles whose painter colours each pixel from its absolute position and can be made
 * to throw on one tile. Further tests check that writing adds no tiles to the chart's cache, that
 * a failed painting leaves the existing file unchanged, where BitmapHolds puts its limit, and how
 * DrawWithinBitmap redraws a chart too large for a byte limit.
 */
#include "BitmapFile.h"

#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <stdexcept>
#include <vector>

#include "../TestFiles.h"
#include "ExportFile.h"
#include "FlowChart.h"
#include "NSChart.h"
#include "Settings.h"
#include "SysVars.h"
#include "generated_charts.h"

namespace {

// Colours depend on absolute position, so a tile painted at the wrong origin shows up; for
// example, pixel 300,10 is (49, 10, 142).
QColor PixelColour(int x, int y) { return QColor(x % 251, y % 241, (3 * x + y) % 256); }

// A chart whose every pixel has its own colour, failing on the tile at failAt when asked to.
ChartTiles Chart(QSize size, QPoint failAt = {-1000, -1000}) {
  ChartTiles tiles;
  // Reset takes a factory of painters. Each painter fills its canvas from the origin it is given,
  // then throws if its rectangle holds failAt, which by default lies far off the chart.
  tiles.Reset(size, [failAt] {
    return [failAt](QImage& canvas, QPoint origin) {
      for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
          canvas.setPixelColor(x, y, PixelColour(origin.x() + x, origin.y() + y));
      if (QRect(origin, canvas.size()).contains(failAt)) throw std::runtime_error("painting failed");
    };
  });
  return tiles;
}

TEST(BitmapFile, HoldsEveryPixelOfAChartOfSeveralBandsInPlace) {
  // An odd width pads each row; more rows than one band; rows wider than one canvas paints.
  const struct {
    const char* Name;
    QSize Size;
  } cases[] = {
      {"several bands", {301, 3 * ChartTiles::kTileSide + 5}},
      {"several canvases a row", {ChartTiles::kRunTiles * ChartTiles::kTileSide + 301, ChartTiles::kTileSide + 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    ScratchDir dir;
    ChartTiles chart = Chart(c.Size);
    // A strip 600 rows tall is XORed onto the chart, so the file must carry that edit as well as
    // the painted pixels.
    chart.Xor(QRect(10, 20, 30, 600), 0x00FFFFFF);
    WriteChartBitmap(dir.File("chart.bmp"), chart);
    const QImage written(QString::fromStdString(dir.File("chart.bmp")), "BMP");
    ASSERT_EQ(written.size(), chart.size());
    EXPECT_TRUE(written.convertToFormat(QImage::Format_RGB32) == chart.Whole().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(ReadBytes(dir.File("chart.bmp")).size(), BitmapFileBytes(chart.size()));
  }
}

TEST(BitmapFile, ChartsPaintedOnEveryCoreHoldThePixelsTheWindowShows) {
  GlobalConfig = StartupConfig();
  const std::unique_ptr<TextMeasurer> measurer = MakeQtTextMeasurer();
  // A code box across rows and columns of tiles, and a frame XORed over them.
  const struct {
    const char* Name;
    ChartLayoutResult (*Draw)(XmlNode node, ChartTiles& image, TKxConfig config, TextMeasurer& measurer);
  } cases[] = {{"flowchart", DrawXmlFlowChart}, {"NS chart", DrawXmlNSChart}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    ScratchDir dir;
    pugi::xml_document doc;
    ChartTiles chart;
    c.Draw(MakeCodeAroundALongLine(doc), chart, StartupConfig(), *measurer);
    // The chart must span more than one row and one column of tiles, so the comparison crosses
    // tile edges both ways.
    ASSERT_GT(chart.Rows(), 1);
    ASSERT_GT(chart.Columns(), 1);
    chart.Xor(QRect(30, 40, chart.width() - 60, chart.height() - 80), 0x00FFFFFF);
    WriteChartBitmap(dir.File("chart.bmp"), chart);
    const QImage written(QString::fromStdString(dir.File("chart.bmp")), "BMP");
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), chart.Whole().convertToFormat(QImage::Format_RGB32));
  }
}

TEST(BitmapFile, LeavesTheTilesTheWindowKeepsAlone) {
  ScratchDir dir;
  ChartTiles chart = Chart({700, 5 * ChartTiles::kTileSide});
  // Preparing a 10 by 10 corner caches one tile, and writing the whole file must leave that count
  // at one.
  chart.Prepare(QRect(0, 0, 10, 10));
  WriteChartBitmap(dir.File("chart.bmp"), chart);
  EXPECT_EQ(chart.CachedTileCount(), 1);
}

TEST(BitmapFile, AFailedPaintingLeavesTheOldFileAsItWas) {
  ScratchDir dir;
  WriteBytes(dir.File("chart.bmp"), "old");
  ChartTiles chart = Chart({100, 600}, {50, 300});
  // The tile holding 50,300 throws. The error must reach the caller and the old bytes must stay.
  EXPECT_THROW(WriteChartBitmap(dir.File("chart.bmp"), chart), std::runtime_error);
  EXPECT_EQ(ReadBytes(dir.File("chart.bmp")), "old");
}

TEST(BitmapFile, TheFormatHoldsFourGibibytes) {
  const struct {
    QSize Size;
    bool Holds;
  } cases[] = {{{1, 1}, true}, {{20000, 71582}, true}, {{20000, 71583}, false}, {{16579, 275536}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Size.width()) + " x " + std::to_string(c.Size.height()));
    EXPECT_EQ(BitmapHolds(c.Size), c.Holds);
  }
}

TEST(BitmapFile, AChartTooLargeIsDrawnAtTheLargestScaleTheFileHolds) {
  // A chart 1000 x 2000 at scale 1 with a fixed part that does not shrink, into 600 kB.
  const auto sizeAt = [](float scale) {
    ChartLayoutResult layout;
    layout.Scale = scale;
    layout.ImageWidth = int(1000 * scale) + 20;
    layout.ImageHeight = int(2000 * scale) + 20;
    return layout;
  };
  std::vector<float> scales;
  const ChartLayoutResult drawn = DrawWithinBitmap(
      sizeAt(1), "chart.bmp",
      [&](float scale) {
        scales.push_back(scale);
        return sizeAt(scale);
      },
      600000);
  // Starting from 1020 by 2020 at scale 1, the result must fit 600000 bytes and fill more than 97
  // percent of them. It must take at most three redraws and report the scale of its last redraw.
  EXPECT_TRUE(BitmapHolds({drawn.ImageWidth, drawn.ImageHeight}, 600000));
  EXPECT_GT(BitmapFileBytes({drawn.ImageWidth, drawn.ImageHeight}), 0.97 * 600000);
  EXPECT_LE(scales.size(), 3u);
  EXPECT_EQ(drawn.Scale, scales.back());
  // One that fits is left as drawn; one that never fits is refused.
  EXPECT_EQ(DrawWithinBitmap(sizeAt(0.1f), "chart.bmp", sizeAt, 600000).Scale, 0.1f);
  // A redraw whose result does not shrink with the scale never fits, so ExportError is thrown.
  EXPECT_THROW(DrawWithinBitmap(
                   sizeAt(1), "chart.bmp", [](float) { return ChartLayoutResult{1, 0, 0, 0, 0, 9000, 9000}; }, 600000),
               ExportError);
}

}  // namespace
