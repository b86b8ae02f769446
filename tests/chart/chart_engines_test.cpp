// What both chart engines guarantee alike: a second drawing changes nothing, a structure error
// leaves the image alone, painting tile by tile gives the pixels of one painting of the whole, and
// every chart is drawn whole and readable (a flowchart shrinks towards MaxWidth × MaxHeight but not
// below half the scale, an NS chart keeps the scale).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRect>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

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
#include "PixelGrid.h"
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
  // box crosses many tiles down and, with a very long line, across; a line too long to lay out whole
  // crosses them in pieces; deep loops at half scale have slanted strokes that start left of a tile,
  // where the painter rounds them differently.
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
      {"a line laid out in pieces", [](pugi::xml_document& d) { return MakeCodeFunction(d, std::string(12'000, 'w')); },
       0.85f, 8000},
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

// The view a window of ratio device pixels to a logical one shows of the whole chart.
QImage WholeView(ChartTiles& tiles, double ratio) {
  QImage view = MakeChartImageAt(tiles.size(), ratio);
  QPainter painter(&view);
  tiles.Draw(painter, tiles.Rect());
  return view;
}

TEST(ChartEngines, AtAnyRatioTheTilesShowThePixelsOfOnePaintingOfTheWhole) {
  const StartupGlobals globals;
  const std::unique_ptr<TextMeasurer> measurer = MakeQtTextMeasurer();
  const struct {
    const char* Name;
    std::function<XmlNode(pugi::xml_document&)> Make;
  } charts[] = {
      {"mixed", [](pugi::xml_document& d) { return MakeMixedFunction(d, 120); }},
      {"a line laid out in pieces", [](pugi::xml_document& d) { return MakeCodeFunction(d, std::string(9'000, 'w')); }},
      {"deep loops", [](pugi::xml_document& d) { return MakeDeepNesting(d, 60); }},
  };
  for (const Engine& engine : kEngines)
    for (const auto& chart : charts)
      for (const double ratio : {1.25, 1.5, 2.0}) {
        SCOPED_TRACE(std::string(engine.Name) + " " + chart.Name + " at ratio " + std::to_string(ratio));
        pugi::xml_document doc;
        XmlNode top = chart.Make(doc);
        ChartTiles tiles;
        tiles.SetRatio(ratio);
        const ChartLayoutResult layout = engine.Draw(top, tiles, StartupChartConfig(), *measurer);
        ASSERT_GT(tiles.width() * tiles.height() * ratio * ratio, 4 * ChartTiles::kTileSide * ChartTiles::kTileSide);
        QImage whole = MakeChartImageAt(tiles.size(), ratio);
        ChartTextLayouts textLayouts;
        engine.Paint(top, whole, {0, 0}, StartupChartConfig(), layout, textLayouts, nullptr);
        EXPECT_TRUE(WholeView(tiles, ratio) == whole);
      }
}

// An NS chart of an if with a code text in each branch.
XmlNode IfElseWithText(pugi::xml_document& doc) {
  return ParseChartXml(
      doc,
      R"X(<RT_FUNCTION Mode="1201" Name="f" BegPos="6" EndPos="200" Expanded="True">)X"
      R"X(<RT_IF Mode="301" Name="if ($x &gt; 1)" BegPos="30" EndPos="100" Expanded="True">)X"
      R"X(<RT_Yes Mode="303" Name="YES" BegPos="42" EndPos="60" Expanded="True">)X"
      R"X(<RT_Code Mode="210" Name="c" BegPos="46" EndPos="57" Text="echo 'big';" ShowDetailCode="2"/></RT_Yes>)X"
      R"X(<RT_No Mode="305" Name="NO" BegPos="67" EndPos="100" Expanded="True">)X"
      R"X(<RT_Code Mode="210" Name="c" BegPos="71" EndPos="84" Text="echo 'small';" ShowDetailCode="2"/></RT_No>)X"
      R"X(</RT_IF></RT_FUNCTION>)X",
      true);
}

// How many of the 2 × 2 device pixel blocks within area (logical) hold more than one colour: none in
// a picture painted at ratio 1 and enlarged.
int MixedBlocks(const QImage& view, const QRectF& area) {
  const double ratio = view.devicePixelRatio();
  const QRect device(QPoint(int(area.left() * ratio) & ~1, int(area.top() * ratio) & ~1),
                     QPoint(int(area.right() * ratio), int(area.bottom() * ratio)));
  int mixed = 0;
  for (int y = device.top(); y + 1 <= device.bottom(); y += 2)
    for (int x = device.left(); x + 1 <= device.right(); x += 2) {
      const QRgb c = view.pixel(x, y);
      mixed += view.pixel(x + 1, y) != c || view.pixel(x, y + 1) != c || view.pixel(x + 1, y + 1) != c;
    }
  return mixed;
}

// The lengths of the runs of exactly color among count pixels from first on, step apart.
std::vector<int> LineRuns(const QImage& view, const QColor& color, QPoint first, QPoint step, int count) {
  std::vector<int> runs;
  bool within = false;
  for (int i = 0; i < count; ++i) {
    const bool on = view.pixelColor(first + i * step) == color;
    if (on && !within) runs.push_back(0);
    if (on) ++runs.back();
    within = on;
  }
  return runs;
}

TEST(ChartEngines, AtAnyRatioNSTextDiagonalsAndLinesAreDrawnInDevicePixels) {
  const StartupGlobals globals;
  const std::unique_ptr<TextMeasurer> measurer = MakeQtTextMeasurer();
  const QColor maroon(0x80, 0, 0);
  for (const double ratio : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE("ratio " + std::to_string(ratio));
    pugi::xml_document doc;
    const XmlNode top = IfElseWithText(doc);
    ChartTiles tiles;
    tiles.SetRatio(ratio);
    DrawXmlNSChart(top, tiles, StartupChartConfig(), *measurer);
    const QImage view = WholeView(tiles, ratio);
    const XmlNode ifNode = ChildAt(top, 0), yesCode = ChildAt(ChildAt(ifNode, 0), 0);
    // Across the branches above their text and down the left of the yes branch below the head,
    // every line is the pen's device pixels in exactly the line colour: the chart's sides and the
    // line between the branches; the bottom of the head and the chart's bottom.
    const QRectF box(LayoutReal(yesCode, "X"), LayoutReal(yesCode, "Y"), LayoutReal(yesCode, "W"),
                     LayoutReal(yesCode, "H"));
    const int row = int((box.top() + 3) * ratio), column = int((box.left() + 3) * ratio);
    EXPECT_EQ(LineRuns(view, maroon, {0, row}, {1, 0}, view.width()), std::vector<int>(3, DevicePenPixels(1, ratio)));
    const int from = int((box.top() - 3) * ratio);
    EXPECT_EQ(LineRuns(view, maroon, {column, from}, {0, 1}, view.height() - from),
              std::vector<int>(2, DevicePenPixels(1, ratio)));
    if (ratio != 2) continue;
    // The code text and the head's diagonal are drawn at the device's resolution, not enlarged.
    EXPECT_GT(MixedBlocks(view, box.adjusted(2, 2, -2, -2)), 20);
    const QRectF diagonal(LayoutReal(ifNode, "X") + 2, LayoutReal(ifNode, "Y") + 2, 20, 12);
    EXPECT_GT(MixedBlocks(view, diagonal), 5);
  }
}

// How many pixels of image are darker than mid-grey: ink of text or lines.
int DarkPixels(const QImage& image) {
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
  return dark;
}

TEST(ChartEngines, ALineOfAnyLengthIsMeasuredAndDrawnWhole) {
  const StartupGlobals globals;
  const std::unique_ptr<TextMeasurer> measurer = MakeQtTextMeasurer();
  // A font table's widths on one line, as real files hold them: 100,000 to 300,000 characters.
  const auto table = [](int units) {
    std::string text = "$cw = array(";
    for (int i = 0; i < units; ++i) text += "1234=>567,";
    return text + ");";
  };
  for (const Engine& engine : kEngines) {
    SCOPED_TRACE(engine.Name);
    std::vector<double> widths;
    for (const int units : {10'000, 20'000, 30'000}) {
      SCOPED_TRACE(std::to_string(units * 10) + " characters");
      pugi::xml_document doc;
      const XmlNode top = MakeCodeFunction(doc, table(units));
      ChartTiles tiles;
      const ChartLayoutResult layout = engine.Draw(top, tiles, StartupChartConfig(), *measurer);
      const XmlNode box = FirstElement(top);
      const double left = LayoutReal(box, "X") - (engine.FlowChart ? LayoutReal(box, "W") / 2 : 0);
      const double right = left + LayoutReal(box, "W"), boxTop = LayoutReal(box, "Y");
      widths.push_back(LayoutReal(box, "W") / layout.Scale);
      // Glyphs at the line's middle and at its right end, on the line's one row.
      for (const double x : {(left + right) / 2, right - 300}) {
        SCOPED_TRACE("at x " + std::to_string(x));
        const QRect area(int(x), int(boxTop) + 3, 250, int(LayoutReal(box, "H")) - 6);
        EXPECT_GT(DarkPixels(tiles.Render(area)), 100);
      }
    }
    // The width grows with the line: each 100,000 characters more make it as much wider.
    EXPECT_NEAR(widths[2] - widths[1], widths[1] - widths[0], 1.0);
  }
}

}  // namespace
