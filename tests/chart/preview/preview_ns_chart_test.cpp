#include "PreviewNSChart.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cmath>
#include <string>
#include <vector>

#include "../chart_test_fixtures.h"
#include "NSChart.h"
#include "PreviewWalk.h"
#include "SysVars.h"

namespace {

using Node = TPreviewTree::Node;

TEST(PreviewNSChart, LaysOutTheSampleWithoutRounding) {
  const struct {
    const char* Name;
    float Scale;
    bool LoopExpanded;
    std::vector<std::string> Layout;
    int Width, Height;
  } cases[] = {
      {"defaults", 1.0f, true, {"ALL 10 60 130 40 0", "For 10 60 130 40 0", "Circle 10 80 120 20 0"}, 150, 160},
      {"scale 1.25",
       1.25f,
       true,
       {"ALL 12.5 75 162.5 50 0", "For 12.5 75 162.5 50 0", "Circle 12.5 100 150 25 0"},
       188,
       200},
      {"collapsed loop", 1.0f, false, {"ALL 10 60 120 20 0", "For 10 60 120 20 0", "Circle -1 -1 -1 -1 -1"}, 140, 140},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.Name);
    TPreviewTree tree;
    Node* top = BuildPreviewSampleTree(tree);
    TPreviewTree::FirstChild(top)->Expanded = row.LoopExpanded;
    TKxConfig config = StartupChartConfig();
    config.Scale = row.Scale;
    QImage image;
    DrawPreviewNSChart(top, image, config);
    EXPECT_EQ(PreviewLayoutLines(top), row.Layout);
    EXPECT_EQ(image.size(), QSize(row.Width, row.Height));
  }
}

TEST(PreviewNSChart, DrawsWhatTheStructureEngineDrawsWithoutCodeText) {
  // A code node shows its kind caption in the preview, so the document's code node shows it too.
  const TKxConfig saved = GlobalConfig;
  GlobalConfig = StartupChartConfig();
  TPreviewTree tree;
  Node* all = BuildPreviewSampleTree(tree);
  tree.AddChild(TPreviewTree::FirstChild(TPreviewTree::FirstChild(all)), {"a = 1;", 210, 100});
  QImage preview, document;
  DrawPreviewNSChart(all, preview, StartupChartConfig());
  pugi::xml_document doc;
  DrawXmlNSChart(
      ParseChartXml(doc, R"(<Root ID="1"><RT_FOR Mode="501" BegPos="100" EndPos="120" Name="For">)"
                         R"(<RT_Body Mode="503" BegPos="100" EndPos="120" Name="Circle">)"
                         R"(<RT_Code Mode="210" BegPos="100" EndPos="106" ShowDetailCode="2" Text="a = 1;"/>)"
                         R"(</RT_Body></RT_FOR></Root>)"),
      document, StartupChartConfig());
  GlobalConfig = saved;
  EXPECT_EQ(preview, document);
}

TEST(PreviewNSChart, EveryLineTakesTheLineColour) {
  TKxConfig config = StartupChartConfig();
  config.Color_Line = 0xFF0000;  // blue
  config.FontColor = 0x00FF00;   // green
  TPreviewTree tree;
  QImage image;
  DrawPreviewNSChart(BuildPreviewSampleTree(tree), image, config);
  // A 1-pixel line on a whole coordinate is the row or column from it, in exactly the line colour.
  const auto lineAt = [&](int x, int y, bool horizontal) {
    return SolidLineAcross(image, QColor(0, 0, 255), {x, y}, 1, horizontal ? QPoint(0, 1) : QPoint(1, 0));
  };
  EXPECT_TRUE(lineAt(75, 50, false));   // START connector
  EXPECT_TRUE(lineAt(10, 90, false));   // the FOR bar down the left
  EXPECT_TRUE(lineAt(100, 60, true));   // the FOR figure's top
  EXPECT_TRUE(lineAt(60, 100, true));   // the bottom of "Circle"
  EXPECT_TRUE(lineAt(75, 110, false));  // END connector
  int text = 0, oldLine = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      oldLine += c.red() > 80 && c.green() < 40 && c.blue() < 40;
      if (y > 60 && y < 80 && x > 10 && x < 140) text += c.green() - c.red() > 60 && c.green() - c.blue() > 60;
    }
  EXPECT_EQ(oldLine, 0);  // nothing in the start-up dark red
  EXPECT_GT(text, 10);    // "FOR" in the bar
}

class PreviewNSChartRatio : public ::testing::TestWithParam<double> {};

// At any ratio the picture has the device pixels of its logical size, and every line is a whole
// number of device pixels in exactly the line colour: the terminal's straight edge as much as the
// lines along the axes.
TEST_P(PreviewNSChartRatio, IsPaintedInDevicePixels) {
  const double ratio = GetParam();
  const TKxConfig config = StartupChartConfig();
  TPreviewTree tree;
  QImage image;
  DrawPreviewNSChart(BuildPreviewSampleTree(tree), image, config, ratio);
  EXPECT_EQ(image.devicePixelRatio(), ratio);
  EXPECT_EQ(image.size(), QSize(int(std::ceil(150 * ratio)), int(std::ceil(160 * ratio))));
  const QColor maroon(0x80, 0, 0);
  EXPECT_TRUE(SolidChartLine(image, maroon, {75, 20}, true, 1));    // the START terminal's top edge
  EXPECT_TRUE(SolidChartLine(image, maroon, {75, 50}, false, 1));   // START connector
  EXPECT_TRUE(SolidChartLine(image, maroon, {10, 90}, false, 1));   // the FOR bar down the left
  EXPECT_TRUE(SolidChartLine(image, maroon, {100, 60}, true, 1));   // the FOR figure's top
  EXPECT_TRUE(SolidChartLine(image, maroon, {60, 100}, true, 1));   // the bottom of "Circle"
  EXPECT_TRUE(SolidChartLine(image, maroon, {75, 110}, false, 1));  // END connector
}

INSTANTIATE_TEST_SUITE_P(Ratios, PreviewNSChartRatio, ::testing::Values(1.0, 1.25, 1.5, 2.0),
                         [](const auto& info) { return "Ratio" + std::to_string(int(info.param * 100)); });

}  // namespace
