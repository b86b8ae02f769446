#include "PreviewFlowChart.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../chart_test_fixtures.h"
#include "FlowChart.h"
#include "MessageSeam.h"
#include "PreviewWalk.h"
#include "SysVars.h"

namespace {

using Node = TPreviewTree::Node;

// "ALL" (-1) holding an if whose yes branch holds one jump and whose no branch is empty.
Node* IfWithoutElse(TPreviewTree& tree) {
  Node* all = tree.AddChild(tree.Root(), {"ALL", -1, 100});
  Node* ifNode = tree.AddChild(all, {"$x > 1", 301, 100});
  tree.AddChild(tree.AddChild(ifNode, {"Yes", 303, 100}), {"break;", 1003, 100});
  tree.AddChild(ifNode, {"No", 305, -1});
  TPreviewTree::FullExpand(all);
  return all;
}

class PreviewFlowChart : public ::testing::Test {
 protected:
  void SetUp() override { GlobalConfig = StartupChartConfig(); }
  void TearDown() override { GlobalConfig = saved_; }

 private:
  TKxConfig saved_ = GlobalConfig;
};

TEST_F(PreviewFlowChart, LaysOutWithoutRounding) {
  const struct {
    const char* Name;
    std::function<Node*(TPreviewTree&)> Build;
    float Scale;
    const char* Collapse;  // caption of a node drawn collapsed
    std::vector<std::string> Layout;
    int Width, Height;
  } cases[] = {
      {"sample tree at the defaults",
       BuildPreviewSampleTree,
       1.0f,
       nullptr,
       {"ALL 80 60 130 120 10", "For 80 60 130 120 10", "Circle 80 100 120 40 0"},
       160,
       240},
      // The structure-XML engine reads the loop's 162.5 back as 162 and places ALL at 99.5.
      {"sample tree at scale 1.25",
       BuildPreviewSampleTree,
       1.25f,
       nullptr,
       {"ALL 100 75 162.5 150 12.5", "For 100 75 162.5 150 12.5", "Circle 100 125 150 50 0"},
       200,
       300},
      {"collapsed loop",
       BuildPreviewSampleTree,
       1.0f,
       "For",
       {"ALL 70 60 120 40 0", "For 70 60 120 40 0", "Circle -1 -1 -1 -1 -1"},
       140,
       160},
      {"if without else",
       IfWithoutElse,
       1.0f,
       nullptr,
       {"ALL 70 60 130 120 0", "$x > 1 70 60 130 120 0", "Yes 70 120 120 40 0", "break; 70 120 120 40 0",
        "No 200 120 -1 -1 0"},
       150,
       240},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.Name);
    TPreviewTree tree;
    Node* top = row.Build(tree);
    WalkPreviewSubtree(top, [&](Node* node) {
      if (row.Collapse && node->Data.Caption == row.Collapse) node->Expanded = false;
    });
    TKxConfig config = StartupChartConfig();
    config.Scale = row.Scale;
    QImage image;
    DrawPreviewFlowChart(top, image, config);
    EXPECT_EQ(PreviewLayoutLines(top), row.Layout);
    EXPECT_EQ(image.size(), QSize(row.Width, row.Height));
  }
}

TEST_F(PreviewFlowChart, DrawsWhatTheStructureEngineDrawsForTheSameNodes) {
  TPreviewTree tree;
  QImage preview, document;
  DrawPreviewFlowChart(BuildPreviewSampleTree(tree), preview, StartupChartConfig());
  pugi::xml_document doc;
  DrawXmlFlowChart(
      ParseChartXml(doc, R"(<Root ID="1"><RT_FOR Mode="501" BegPos="100" EndPos="120" Name="For">)"
                         R"(<RT_Body Mode="503" BegPos="100" EndPos="120" Name="Circle"/></RT_FOR></Root>)"),
      document, StartupChartConfig());
  EXPECT_EQ(preview, document);
}

TEST_F(PreviewFlowChart, CodeNodeShowsItsCaptionTrimmedOrItsKind) {
  for (bool detail : {true, false}) {
    SCOPED_TRACE(detail ? "detail code shown" : "kind caption");
    GlobalConfig.ShowDetailCode = detail;
    TPreviewTree tree;
    Node* all = tree.AddChild(tree.Root(), {"ALL", -1, 100});
    Node* code = tree.AddChild(all, {"  a = 1;\r\n\tb;   \r\n   \r\n", 210, 100});
    TPreviewTree::FullExpand(all);
    // Nine-pixel lines 1.1 high: the text with its two padding lines is 49.5 high, kept unrounded.
    FixedTextMeasurer measurer(0.5, 1.1);
    QImage image;
    DrawPreviewFlowChart(all, image, StartupChartConfig(), measurer);
    EXPECT_EQ(code->Data.Caption, detail ? "a = 1;\r\nb;\r\n" : "  a = 1;\r\n\tb;   \r\n   \r\n");
    EXPECT_EQ(code->Data.W, 120.0f);
    EXPECT_EQ(code->Data.H, detail ? 69.5f : 40.0f);
  }
}

TEST_F(PreviewFlowChart, ANodeThatCannotBeMeasuredIsReportedAndTheChartStillDrawn) {
  TPreviewTree tree;
  Node* all = tree.AddChild(tree.Root(), {"ALL", -1, 100});
  tree.AddChild(tree.AddChild(all, {"$x", 301, 100}), {"break;", 1003, 100});
  TPreviewTree::FullExpand(all);
  platform::MessageRecorder messages;
  QImage image;
  DrawPreviewFlowChart(all, image, StartupChartConfig());
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error when calc W,H,E at [I=1,J=1]"});
  EXPECT_FALSE(image.isNull());
}

// Blue lines, a green FOR shape and black text on white tell every part apart.
TEST_F(PreviewFlowChart, PaintsTheLoopInTheSettingsColours) {
  TKxConfig config = StartupChartConfig();
  config.Color_Line = 0xFF0000;
  TPreviewTree tree;
  QImage image;
  DrawPreviewFlowChart(BuildPreviewSampleTree(tree), image, config);
  const auto blue = [&](int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return c.blue() > 200 && c.red() < 60 && c.green() < 60;
  };
  EXPECT_TRUE(blue(80, 50));    // START connector
  EXPECT_TRUE(blue(150, 110));  // the loop's return line on the right
  EXPECT_TRUE(blue(10, 110));   // the loop line up on the left
  EXPECT_TRUE(blue(80, 130));   // the box of "Circle"
  // No line keeps the start-up dark red.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      ASSERT_FALSE(c.red() > 80 && c.green() < 40 && c.blue() < 40) << x << "," << y;
    }
  const QColor fill = image.pixelColor(30, 65);  // inside the FOR shape, left of its caption
  EXPECT_TRUE(fill.green() > 200 && fill.red() < 40 && fill.blue() < 40);
  int dark = 0;  // the caption "for For" in bold
  for (int y = 61; y < 79; ++y)
    for (int x = 21; x < 130; ++x) dark += image.pixelColor(x, y).lightness() < 80;
  EXPECT_GT(dark, 20);
}

class PreviewFlowChartRatio : public PreviewFlowChart, public ::testing::WithParamInterface<double> {};

// At any ratio the picture has the device pixels of its logical size and the 2-pixel lines are the
// same whole number of device pixels everywhere, in exactly the line colour.
TEST_P(PreviewFlowChartRatio, IsPaintedInDevicePixels) {
  const double ratio = GetParam();
  TPreviewTree tree;
  QImage atOne, image;
  DrawPreviewFlowChart(BuildPreviewSampleTree(tree), atOne, StartupChartConfig());
  DrawPreviewFlowChart(BuildPreviewSampleTree(tree), image, StartupChartConfig(), ratio);
  EXPECT_EQ(image.devicePixelRatio(), ratio);
  EXPECT_EQ(image.size(), QSize(int(std::ceil(atOne.width() * ratio)), int(std::ceil(atOne.height() * ratio))));
  const QColor maroon(0x80, 0, 0);
  EXPECT_TRUE(SolidChartLine(image, maroon, {80, 50}, false, 2));    // START connector
  EXPECT_TRUE(SolidChartLine(image, maroon, {150, 110}, false, 2));  // the loop's return line on the right
  EXPECT_TRUE(SolidChartLine(image, maroon, {10, 110}, false, 2));   // the loop line up on the left
}

INSTANTIATE_TEST_SUITE_P(Ratios, PreviewFlowChartRatio, ::testing::Values(1.0, 1.25, 1.5, 2.0),
                         [](const auto& info) { return "Ratio" + std::to_string(int(info.param * 100)); });

}  // namespace
