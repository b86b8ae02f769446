// What both chart engines guarantee alike: a second drawing changes nothing, a structure error
// leaves the image alone, painting band by band gives the whole drawing's pixels, and no chart or
// setting makes an image beyond the engine's limits (MaxWidth × MaxHeight for flowcharts, the
// allocation bound for NS charts).
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "ChartFit.h"
#include "ChartNumbers.h"
#include "FlowChart.h"
#include "FlowDrawing.h"
#include "FlowLayout.h"
#include "LazyChartImage.h"
#include "NSChart.h"
#include "NSLayout.h"
#include "SysVars.h"
#include "chart_test_fixtures.h"
#include "flow_test_xml.h"
#include "generated_charts.h"

namespace {

struct Engine {
  const char* name;
  ChartLayoutResult (*draw)(XmlNode node, QImage& image, TKxConfig config);
  bool flowChart;
  ChartLimits (*limits)();  // the largest image the engine draws
  // Paints an area of the chart that draw laid out.
  void (*paint)(XmlNode node, QImage& image, const TKxConfig& config, const ChartLayoutResult& layout,
                const QRect& area, const ChartRowIndex* index);
};

const Engine kEngines[] = {
    {"flowchart", DrawXmlFlowChart, true, ChartImageLimits, PaintFlowChart},
    {"NS chart", DrawXmlNSChart, false, ChartImageBound,
     [](XmlNode node, QImage& image, const TKxConfig& config, const ChartLayoutResult& layout, const QRect& area,
        const ChartRowIndex* index) { PaintNSChart(node, image, config, layout, area, index); }}};

void ExpectWithin(const QImage& image, ChartLimits limits) {
  EXPECT_LE(image.width(), limits.Width);
  EXPECT_LE(image.height(), limits.Height);
  EXPECT_LE(image.width() * (long long)image.height(), limits.Pixels);
}

// The start-up settings for the test, and the default image limits again after it.
struct StartupGlobals {
  StartupGlobals() { GlobalConfig = StartupChartConfig(); }
  ~StartupGlobals() { MaxWidth = 4000, MaxHeight = 8000; }
};

TEST(ChartEngines, DrawingTwiceGivesTheSameAttributesAndPixels) {
  const StartupGlobals globals;
  for (const Engine& engine : kEngines) {
    SCOPED_TRACE(engine.name);
    pugi::xml_document doc;
    XmlNode top = MakeMixedFunction(doc, 200);
    QImage first, second;
    engine.draw(top, first, StartupChartConfig());
    const std::string firstAttributes = AttributeDump(top);
    engine.draw(top, second, StartupChartConfig());
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(AttributeDump(top) == firstAttributes);
  }
}

TEST(ChartEngines, PaintingBandByBandGivesTheWholeDrawingsPixels) {
  const StartupGlobals globals;
  // A flowchart shrunk to a small MaxHeight has children running past their parents' rows.
  const struct {
    float scale;
    int maxHeight;
  } cases[] = {{1.0f, 8000}, {0.7f, 8000}, {1.0f, 2500}};
  for (const Engine& engine : kEngines)
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(engine.name) + " at scale " + std::to_string(c.scale) + ", MaxHeight " +
                   std::to_string(c.maxHeight));
      MaxHeight = c.maxHeight;
      pugi::xml_document doc;
      XmlNode top = MakeMixedFunction(doc, 600);
      TKxConfig config = StartupChartConfig();
      config.Scale = c.scale;
      QImage whole;
      const ChartLayoutResult layout = engine.draw(top, whole, config);
      ASSERT_GT(whole.height(), 2000);
      const ChartRowIndex index(top);
      LazyChartImage bands;
      bands.Reset(whole.size(),
                  [&](QImage& image, const QRect& area) { engine.paint(top, image, config, layout, area, &index); });
      // Parts asked for out of order, as scrolling asks for them, then the rest.
      const int h = whole.height();
      for (int y : {h - 1, h / 2, 0, h / 3}) bands.Painted(QRect(0, y, 10, 1));
      EXPECT_TRUE(bands.Whole() == whole);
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
      SCOPED_TRACE(std::string(engine.name) + ", " + xml);
      pugi::xml_document doc;
      XmlNode top = ParseChartXml(doc, xml);
      QImage image(7, 5, QImage::Format_RGB32);
      image.fill(Qt::blue);
      EXPECT_THROW(engine.draw(top, image, StartupChartConfig()), XmlError);
      EXPECT_EQ(image.size(), QSize(7, 5));
      EXPECT_EQ(image.pixel(3, 3), qRgb(0, 0, 255));
    }
  }
}

// Generated structures that exceed every image limit at scale 1.
const struct {
  const char* name;
  XmlNode (*make)(pugi::xml_document&);
} kLargeStructures[] = {
    {"function of 20000 code lines", [](pugi::xml_document& d) { return MakeLongFunction(d, 20000); }},
    {"elseif chain of 1000", [](pugi::xml_document& d) { return MakeElseIfChain(d, 1000); }},
    {"nesting 2000 deep", [](pugi::xml_document& d) { return MakeDeepNesting(d, 2000); }},
    {"switch of 500 cases", [](pugi::xml_document& d) { return MakeBigSwitch(d, 500); }},
    {"mixed function of 5000 nodes", [](pugi::xml_document& d) { return MakeMixedFunction(d, 5000); }},
};

TEST(ChartEngines, LargeStructuresDrawWithinTheLimitsAtTheScaleTheyReport) {
  const StartupGlobals globals;
  MaxWidth = 4000, MaxHeight = 8000;
  for (const Engine& engine : kEngines) {
    for (const auto& structure : kLargeStructures) {
      SCOPED_TRACE(std::string(engine.name) + ", " + structure.name);
      pugi::xml_document doc;
      XmlNode top = structure.make(doc);
      QImage image;
      const ChartLayoutResult result = engine.draw(top, image, StartupChartConfig());
      ExpectWithin(image, engine.limits());
      EXPECT_EQ(image.size(), QSize(result.ImageWidth, result.ImageHeight));
      EXPECT_LT(result.Scale, 1.0f);
      EXPECT_GT(result.Scale, 0.0f);
      ASSERT_TRUE(HasAttr(top, "W"));
      // The layout that stands is the one drawn: it was made at the reported scale.
      const double left = engine.flowChart ? result.SH + LayoutReal(top, "E") + result.BW : result.SH;
      EXPECT_FLOAT_EQ(float(LayoutReal(top, "X")), float(left));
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

// Large charts are laid out at scales that bring fractions (the flowchart shrinks to its limits,
// the NS chart to the image bound, zooming gives 0.8 or 1.25): long stacks and deep nestings must
// still leave every drawn node room.
TEST(ChartEngines, LargeStructuresLayOutWithoutNegativeSizes) {
  const StartupGlobals globals;
  const std::unique_ptr<TextMeasurer> measurer = MakeQtTextMeasurer();
  for (const float scale : {1.0f, 0.8f, 1.25f}) {
    for (const auto& structure : kLargeStructures) {
      for (const bool flowChart : {true, false}) {
        SCOPED_TRACE(std::string(flowChart ? "flowchart, " : "NS chart, ") + structure.name + ", scale " +
                     std::to_string(scale));
        pugi::xml_document doc;
        XmlNode top = structure.make(doc);
        TKxConfig config = StartupChartConfig();
        config.Scale = scale;
        if (flowChart) LayOutFlowChart(top, config, *measurer);
        else FitNSChart(top, config, *measurer);
        ExpectDrawnSizesNotNegative(top, flowChart);
      }
    }
  }
}

TEST(ChartEngines, NoSettingMakesAnEmptyOrOversizedImage) {
  const struct {
    const char* name;
    float scale;
    int baseWidth, spaceHorz, maxWidth, maxHeight;
    uint8_t fontSize;
  } cases[] = {
      {"all zero", 0.0f, 0, 0, 0, 0, 0},
      {"negative", -3.0f, -60, -10, -1, -1, 9},
      {"huge scale", 1e30f, 60, 10, 4000, 8000, 255},
      {"not a number", std::numeric_limits<float>::quiet_NaN(), 60, 10, 4000, 8000, 9},
      {"negative scale", -2.0f, 60, 10, 4000, 8000, 9},
      {"negative base width", 1.0f, -500, 10, 4000, 8000, 9},
      {"limits of zero take their defaults", 1.0f, 60, 10, 0, -1, 9},
      {"tiny limits", 1.0f, 60, 10, 50, 50, 9},
      {"one-pixel limits", 1.0f, 60, 10, 1, 1, 9},
  };
  const struct {
    const char* name;
    std::function<XmlNode(pugi::xml_document&)> make;
  } structures[] = {
      {"if and for",
       [](pugi::xml_document& d) {
         using namespace flowxml;
         return ParseChartXml(d, Function(If(kBox, kBox) + For(kBox)));
       }},
      {"mixed function", [](pugi::xml_document& d) { return MakeMixedFunction(d, 60); }},
  };
  const StartupGlobals globals;
  for (const Engine& engine : kEngines) {
    for (const auto& structure : structures) {
      for (const auto& c : cases) {
        SCOPED_TRACE(std::string(engine.name) + ", " + structure.name + ", " + c.name);
        MaxWidth = c.maxWidth, MaxHeight = c.maxHeight;
        pugi::xml_document doc;
        XmlNode top = structure.make(doc);
        TKxConfig config = StartupChartConfig();
        config.Scale = c.scale, config.BaseWidth = c.baseWidth, config.SpaceHorz = c.spaceHorz;
        config.FontSize = c.fontSize;
        QImage image;
        const ChartLayoutResult result = engine.draw(top, image, config);
        EXPECT_GE(image.width(), 1);
        EXPECT_GE(image.height(), 1);
        ExpectWithin(image, engine.limits());
        EXPECT_EQ(image.size(), QSize(result.ImageWidth, result.ImageHeight));
        EXPECT_TRUE(std::isfinite(result.Scale));
        // Flowcharts draw negative settings as their magnitudes.
        if (engine.flowChart) {
          EXPECT_TRUE(result.BW > 0 && result.BH > 0);
        }
      }
    }
  }
}

}  // namespace
