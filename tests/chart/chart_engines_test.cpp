// What both chart engines guarantee alike: a second drawing changes nothing, a structure error
// leaves the image alone, painting tile by tile gives the pixels of one painting of the whole, and
// every chart is drawn whole and readable (a flowchart shrinks towards MaxWidth × MaxHeight but not
// below half the scale, an NS chart keeps the scale).
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "ChartFit.h"
#include "ChartImage.h"
#include "ChartNumbers.h"
#include "DrawnChart.h"
#include "FlowChart.h"
#include "FlowLayout.h"
#include "FlowPainting.h"
#include "NSChart.h"
#include "NSLayout.h"
#include "NSPainting.h"
#include "SysVars.h"
#include "chart_test_fixtures.h"
#include "flow_test_xml.h"
#include "generated_charts.h"

namespace {

struct Engine {
  const char* Name;
  bool FlowChart;
  // Lays out and draws into tiles, as a window does, or into one image of the whole chart.
  ChartLayoutResult (*Draw)(XmlNode node, ChartTiles& image, TKxConfig config, TextMeasurer& measurer);
  ChartLayoutResult (*DrawWhole)(XmlNode node, QImage& image, TKxConfig config);
  PaintLaidOutChart Paint;
};

const Engine kEngines[] = {
    {"flowchart", true, DrawXmlFlowChart, DrawXmlFlowChart, PaintFlowChart},
    {"NS chart", false, DrawXmlNSChart, DrawXmlNSChart, PaintNSChart},
};

// The start-up settings for the test, and the default image limits again after it.
struct StartupGlobals {
  StartupGlobals() { GlobalConfig = StartupChartConfig(); }
  ~StartupGlobals() { MaxWidth = 4000, MaxHeight = 8000; }
};

TEST(ChartEngines, DrawingTwiceGivesTheSameAttributesAndPixels) {
  const StartupGlobals globals;
  for (const Engine& engine : kEngines) {
    SCOPED_TRACE(engine.Name);
    pugi::xml_document doc;
    XmlNode top = MakeMixedFunction(doc, 200);
    QImage first, second;
    engine.DrawWhole(top, first, StartupChartConfig());
    const std::string firstAttributes = AttributeDump(top);
    engine.DrawWhole(top, second, StartupChartConfig());
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(AttributeDump(top) == firstAttributes);
  }
}

TEST(ChartEngines, PaintingTileByTileGivesThePixelsOfOnePaintingOfTheWhole) {
  const StartupGlobals globals;
  const std::unique_ptr<TextMeasurer> measurer = MakeQtTextMeasurer();
  // A flowchart shrunk to a small MaxHeight lays out at a scale with fractions; a wide switch and a
  // deep elseif chain have tiles side by side whose subtrees reach across many of them; a long code
  // box crosses many tiles down and, with a very long line, across; deep loops at half scale have
  // slanted strokes that start left of a tile, where the painter rounds them differently.
  const struct {
    const char* Name;
    XmlNode (*Make)(pugi::xml_document&);
    float Scale;
    int MaxHeight;
  } cases[] = {
      {"mixed", [](pugi::xml_document& d) { return MakeMixedFunction(d, 600); }, 1.0f, 8000},
      {"mixed", [](pugi::xml_document& d) { return MakeMixedFunction(d, 600); }, 0.7f, 8000},
      {"mixed", [](pugi::xml_document& d) { return MakeMixedFunction(d, 600); }, 1.0f, 2500},
      {"switch", [](pugi::xml_document& d) { return MakeBigSwitch(d, 40); }, 1.0f, 8000},
      {"elseif", [](pugi::xml_document& d) { return MakeElseIfChain(d, 30); }, 1.25f, 8000},
      {"long code", [](pugi::xml_document& d) { return MakeCodeAroundALongLine(d); }, 1.0f, 8000},
      {"long code", [](pugi::xml_document& d) { return MakeCodeAroundALongLine(d); }, 0.85f, 8000},
      {"deep loops", [](pugi::xml_document& d) { return MakeDeepNesting(d, 150); }, 0.5f, 9000},
  };
  for (const Engine& engine : kEngines)
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(engine.Name) + ", " + c.Name + " at scale " + std::to_string(c.Scale) + ", MaxHeight " +
                   std::to_string(c.MaxHeight));
      MaxHeight = c.MaxHeight;
      pugi::xml_document doc;
      XmlNode top = c.Make(doc);
      TKxConfig config = StartupChartConfig();
      config.Scale = c.Scale;
      ChartTiles tiles;
      const ChartLayoutResult layout = engine.Draw(top, tiles, config, *measurer);
      ASSERT_GT(tiles.width() * tiles.height(), 4 * ChartTiles::kTileSide * ChartTiles::kTileSide);
      QImage whole = MakeChartImage(tiles.size());
      ChartTextLayouts textLayouts;
      engine.Paint(top, whole, {0, 0}, config, layout, textLayouts, nullptr);
      // Parts asked for out of order, as scrolling asks for them, then the rest.
      const int w = tiles.width(), h = tiles.height();
      for (QPoint p : {QPoint(w - 1, h - 1), QPoint(w / 2, h / 2), QPoint(0, 0), QPoint(w / 3, h / 3)})
        tiles.Prepare(QRect(p, QSize(1, 1)));
      EXPECT_TRUE(tiles.Whole() == whole);
    }
}

TEST(ChartEngines, AStructureErrorLeavesTheImageAsItWas) {
  using namespace flowxml;
  const std::string malformed[] = {
      R"X(<RT_IF Mode="301" BegPos="4" EndPos="9"><RT_Yes Mode="303" Name="YES"/></RT_IF>)X",
      Function(Node("RT_IF", 301, "(a)", 40, Node("RT_Yes", 303, "YES", 41, kBox))),
  };
  const StartupGlobals globals;
  for (const Engine& engine : kEngines) {
    for (const std::string& xml : malformed) {
      SCOPED_TRACE(std::string(engine.Name) + ", " + xml);
      pugi::xml_document doc;
      XmlNode top = ParseChartXml(doc, xml);
      QImage image(7, 5, QImage::Format_RGB32);
      image.fill(Qt::blue);
      EXPECT_THROW(engine.DrawWhole(top, image, StartupChartConfig()), XmlError);
      EXPECT_EQ(image.size(), QSize(7, 5));
      EXPECT_EQ(image.pixel(3, 3), qRgb(0, 0, 255));
    }
  }
}

// Generated structures that exceed every image limit at scale 1.
const struct {
  const char* Name;
  XmlNode (*Make)(pugi::xml_document&);
} kLargeStructures[] = {
    {"function of 20000 code lines", [](pugi::xml_document& d) { return MakeLongFunction(d, 20000); }},
    {"elseif chain of 1000", [](pugi::xml_document& d) { return MakeElseIfChain(d, 1000); }},
    {"nesting 2000 deep", [](pugi::xml_document& d) { return MakeDeepNesting(d, 2000); }},
    {"switch of 500 cases", [](pugi::xml_document& d) { return MakeBigSwitch(d, 500); }},
    {"mixed function of 5000 nodes", [](pugi::xml_document& d) { return MakeMixedFunction(d, 5000); }},
};

// A flowchart shrinks towards the limits but never below half the scale; an NS chart keeps it.
void ExpectReadable(const Engine& engine, const ChartLayoutResult& result, float scale) {
  if (!engine.FlowChart) {
    EXPECT_EQ(result.Scale, scale);
    return;
  }
  EXPECT_GE(result.Scale, scale / 2);
  if (result.Scale > scale / 2) {
    EXPECT_LE(result.ImageWidth, FlowChartLimits().Width);
    EXPECT_LE(result.ImageHeight, FlowChartLimits().Height);
  }
}

TEST(ChartEngines, LargeStructuresDrawWholeAndReadableAtTheScaleTheyReport) {
  const StartupGlobals globals;
  MaxWidth = 4000, MaxHeight = 8000;
  const std::unique_ptr<TextMeasurer> measurer = MakeQtTextMeasurer();
  for (const Engine& engine : kEngines) {
    for (const auto& structure : kLargeStructures) {
      SCOPED_TRACE(std::string(engine.Name) + ", " + structure.Name);
      pugi::xml_document doc;
      XmlNode top = structure.Make(doc);
      ChartTiles image;
      const ChartLayoutResult result = engine.Draw(top, image, StartupChartConfig(), *measurer);
      ExpectReadable(engine, result, 1.0f);
      EXPECT_EQ(image.size(), QSize(result.ImageWidth, result.ImageHeight));
      ASSERT_TRUE(HasAttr(top, "W"));
      // The layout that stands is the one drawn: it was made at the reported scale, and it is whole.
      const double axis = engine.FlowChart ? result.BW : 0;
      EXPECT_FLOAT_EQ(float(LayoutReal(top, "X")), float(result.SH + LayoutReal(top, "E") + axis));
      EXPECT_LE(LayoutReal(top, "Y") + LayoutReal(top, "H"), result.ImageHeight);
      EXPECT_LE(LayoutReal(top, "X") - axis + LayoutReal(top, "W"), result.ImageWidth);
      // The end of the chart paints like its start.
      const QImage end = image.Render(QRect(0, image.height() - 300, image.width(), 300).intersected(image.Rect()));
      EXPECT_FALSE(end.isNull());
    }
  }
}

// Every node the chart draws, with its W and H (the flowchart's empty-branch markers, W and H -1,
// draw nothing and are left out).
void ExpectDrawnSizesNotNegative(XmlNode node, bool flowChart) {
  const bool emptyBranch = flowChart && AttrInt(node, "BegPos") == -1 && ChildCount(node) == 0;
  if (!emptyBranch) {
    SCOPED_TRACE(std::string(node.name()) + " at Y " + AttrText(node, "Y"));
    ASSERT_GE(LayoutReal(node, "W"), 0.0);
    ASSERT_GE(LayoutReal(node, "H"), 0.0);
  }
  if (!ChartNodeExpanded(node)) return;
  for (XmlNode child = FirstElement(node); child; child = NextElement(child)) {
    ExpectDrawnSizesNotNegative(child, flowChart);
    if (testing::Test::HasFatalFailure()) return;
  }
}

// Large charts are laid out at scales that bring fractions (the flowchart shrinks towards its
// limits, zooming gives 0.8 or 1.25): long stacks and deep nestings must still leave every drawn
// node room.
TEST(ChartEngines, LargeStructuresLayOutWithoutNegativeSizes) {
  const StartupGlobals globals;
  const std::unique_ptr<TextMeasurer> measurer = MakeQtTextMeasurer();
  for (const float scale : {1.0f, 0.8f, 1.25f}) {
    for (const auto& structure : kLargeStructures) {
      for (const bool flowChart : {true, false}) {
        SCOPED_TRACE(std::string(flowChart ? "flowchart, " : "NS chart, ") + structure.Name + ", scale " +
                     std::to_string(scale));
        pugi::xml_document doc;
        XmlNode top = structure.Make(doc);
        TKxConfig config = StartupChartConfig();
        config.Scale = scale;
        if (flowChart)
          LayoutFlowChart(top, config, *measurer);
        else
          LayoutNSChart(top, config, *measurer);
        ExpectDrawnSizesNotNegative(top, flowChart);
      }
    }
  }
}

TEST(ChartEngines, NoSettingMakesAnEmptyOrUnreadableChart) {
  const struct {
    const char* Name;
    float Scale;
    int BaseWidth, SpaceHorz, MaxWidth, MaxHeight;
    uint8_t FontSize;
    bool MayBeTooLarge = false;  // then refused with a message, the picture left as it was
  } cases[] = {
      {"all zero", 0.0f, 0, 0, 0, 0, 0},
      {"negative", -3.0f, -60, -10, -1, -1, 9},
      {"huge scale", 1e30f, 60, 10, 4000, 8000, 255, true},
      {"zoomed in far", 20.0f, 60, 10, 4000, 8000, 9},
      {"not a number", std::numeric_limits<float>::quiet_NaN(), 60, 10, 4000, 8000, 9},
      {"negative scale", -2.0f, 60, 10, 4000, 8000, 9},
      {"negative base width", 1.0f, -500, 10, 4000, 8000, 9},
      {"limits of zero take their defaults", 1.0f, 60, 10, 0, -1, 9},
      {"tiny limits", 1.0f, 60, 10, 50, 50, 9},
      {"one-pixel limits", 1.0f, 60, 10, 1, 1, 9},
  };
  const struct {
    const char* Name;
    std::function<XmlNode(pugi::xml_document&)> Make;
  } structures[] = {
      {"if and for",
       [](pugi::xml_document& d) {
         using namespace flowxml;
         return ParseChartXml(d, Function(If(kBox, kBox) + For(kBox)));
       }},
      {"mixed function", [](pugi::xml_document& d) { return MakeMixedFunction(d, 60); }},
  };
  const StartupGlobals globals;
  const std::unique_ptr<TextMeasurer> measurer = MakeQtTextMeasurer();
  for (const Engine& engine : kEngines) {
    for (const auto& structure : structures) {
      for (const auto& c : cases) {
        SCOPED_TRACE(std::string(engine.Name) + ", " + structure.Name + ", " + c.Name);
        MaxWidth = c.MaxWidth, MaxHeight = c.MaxHeight;
        pugi::xml_document doc;
        XmlNode top = structure.Make(doc);
        TKxConfig config = StartupChartConfig();
        config.Scale = c.Scale, config.BaseWidth = c.BaseWidth, config.SpaceHorz = c.SpaceHorz;
        config.FontSize = c.FontSize;
        ChartTiles image;
        ChartLayoutResult result;
        try {
          result = engine.Draw(top, image, config, *measurer);
        } catch (const std::runtime_error& error) {
          EXPECT_TRUE(c.MayBeTooLarge) << error.what();
          EXPECT_TRUE(image.isNull());
          continue;
        }
        EXPECT_GE(image.width(), 1);
        EXPECT_GE(image.height(), 1);
        EXPECT_EQ(image.size(), QSize(result.ImageWidth, result.ImageHeight));
        ExpectReadable(engine, result, UsableScale(c.Scale));
        EXPECT_FALSE(image.Render(QRect(0, 0, 800, 600).intersected(image.Rect())).isNull());
        // Flowcharts draw negative settings as their magnitudes.
        if (engine.FlowChart) {
          EXPECT_TRUE(result.BW > 0 && result.BH > 0);
        }
      }
    }
  }
}

}  // namespace
