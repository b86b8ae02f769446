#include "FlowChart.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cmath>
#include <string>
#include <vector>

#include "../chart_test_fixtures.h"
#include "../flow_test_xml.h"
#include "ChartNumbers.h"
#include "SysVars.h"

namespace {

using namespace flowxml;

enum class Colour { Line, Decision, White, Text };

bool Looks(QColor c, Colour expected) {
  switch (expected) {
    case Colour::Line:  // 0x800000, the start-up Color_Line
      return std::abs(c.red() - 128) < 40 && c.green() < 40 && c.blue() < 40;
    case Colour::Decision:  // 0x00FF00, the start-up Color_IF
      return c.red() < 40 && c.green() > 215 && c.blue() < 40;
    case Colour::White: return c.red() > 235 && c.green() > 235 && c.blue() > 235;
    case Colour::Text:  // black, darker than any line pixel
      return c.red() < 100 && c.green() < 100 && c.blue() < 100;
  }
  return false;
}

const char* ColourName(Colour c) {
  static const char* const names[] = {"line", "decision fill", "white", "text"};
  return names[int(c)];
}

struct Probe {
  int X, Y;
  Colour Expected;
};

struct DrawingCase {
  const char* Name;
  std::string Xml;
  int Width, Height;
  std::vector<Probe> Probes;
  const char* Collapse = nullptr;  // path of a node drawn collapsed
  float Scale = 1.0f;
  uint8_t Language = 2;
};

// Coordinates from the layout at the start-up sizes (BW 60, BH 20, SH 10, SV 20); a 2-pixel line
// on a whole coordinate fully covers the pixels on both sides of it.
std::vector<DrawingCase> DrawingCases() {
  const std::string twoCases = Function(Switch(Item(kBox) + Item(kBox)));
  return {
      {"FunctionWithBox",
       Function(kBox),
       140,
       160,
       {{70, 50, Colour::Line},      // START connector
        {50, 20, Colour::Line},      // START terminal's top edge
        {109, 30, Colour::Line},     // its right half circle
        {116, 30, Colour::White},    // a terminal is narrower than a box
        {40, 60, Colour::Line},      // box top edge
        {70, 90, Colour::Line},      // box connector
        {50, 100, Colour::Line},     // END terminal's top edge
        {70, 140, Colour::White}}},  // below END
      {"IfWithoutElse",
       Function(If(kBox, "")),
       150,
       240,
       {{45, 80, Colour::Decision},  // inside the diamond
        {135, 80, Colour::Line},     // from the right vertex to the right edge
        {140, 100, Colour::Line},    // down the right edge
        {141, 116, Colour::Line},    // the arrowhead's base beside that line
        {141, 100, Colour::White},
        {100, 160, Colour::Line}}},  // back to the axis
      {"SwitchInCFallsThrough",
       twoCases,
       280,
       280,
       {{140, 150, Colour::Line}, {180, 120, Colour::Line}, {70, 190, Colour::White}, {140, 80, Colour::Line}}},
      {"SwitchInJavaJoinsEveryColumn",
       twoCases,
       280,
       280,
       {{140, 150, Colour::White}, {180, 120, Colour::White}, {70, 190, Colour::Line}, {140, 80, Colour::Line}},
       nullptr,
       1.0f,
       1},
      {"CaseItemWithoutSideBars", Function(Switch(Item(kBox))), 140, 280, {{15, 150, Colour::White}}},
      {"CollapsedCaseItemHasSideBars", Function(Switch(Item(kBox))), 140, 280, {{15, 150, Colour::Line}}, "0/0"},
      {"CollapsedCatchIsNotchedWithABar",
       Function(Node("RT_CATCH", 903, "catch", 2, kBox)),
       140,
       160,
       {{15, 70, Colour::Line}, {120, 70, Colour::Line}, {129, 70, Colour::White}, {70, 90, Colour::Line}},
       "0"},
      {"CollapsedIfIsABox", Function(If(kBox, "")), 140, 160, {{45, 70, Colour::White}, {40, 60, Colour::Line}}, "0"},
      {"ScaledTwice",
       Function(kBox),
       280,
       320,
       {{139, 100, Colour::Line}, {140, 100, Colour::Line}, {138, 100, Colour::White}, {141, 100, Colour::White}},
       nullptr,
       2.0f},
  };
}

void PrintTo(const DrawingCase& c, std::ostream* out) { *out << c.Name; }

class FlowChartDrawing : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(FlowChartDrawing, PaintsTheFiguresWhereTheLayoutPutThem) {
  const DrawingCase& c = GetParam();
  pugi::xml_document doc;
  XmlNode top = ParseChartXml(doc, c.Xml);
  if (c.Collapse) SetAttr(NodeAtPath(top, c.Collapse), "Expanded", "False");
  TKxConfig config = StartupChartConfig();
  config.Color_IF = 65280;
  config.Scale = c.Scale;
  config.Language = c.Language;
  QImage image;
  ChartLayoutResult result = DrawXmlFlowChart(top, image, config);
  ASSERT_EQ(image.width(), c.Width);
  ASSERT_EQ(image.height(), c.Height);
  EXPECT_EQ(result.ImageWidth, c.Width);
  EXPECT_EQ(result.ImageHeight, c.Height);
  for (const Probe& p : c.Probes)
    EXPECT_TRUE(Looks(image.pixelColor(p.X, p.Y), p.Expected))
        << "(" << p.X << ", " << p.Y << ") is " << image.pixelColor(p.X, p.Y).name().toStdString() << ", not "
        << ColourName(p.Expected);
  // Nothing is drawn beyond the chart's extent, but for the pen, miters and arrowheads.
  const double reach = 4 + 2 * result.Scale;
  const double left = LayoutReal(top, "X") - result.BW - LayoutReal(top, "E") - reach;
  const double right = LayoutReal(top, "X") - result.BW + LayoutReal(top, "W") + reach;
  const double bottom = LayoutReal(top, "Y") + LayoutReal(top, "H") + result.BH + reach;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (x >= left && x <= right && y <= bottom) continue;
      ASSERT_TRUE(Looks(image.pixelColor(x, y), Colour::White)) << "pixel (" << x << ", " << y << ") outside the chart";
    }
}

INSTANTIATE_TEST_SUITE_P(FlowChart, FlowChartDrawing, ::testing::ValuesIn(DrawingCases()),
                         [](const ::testing::TestParamInfo<DrawingCase>& info) {
                           return std::string(info.param.Name);
                         });

// A 2-pixel line on coordinate c covers the rows or columns on both sides of the pixel edge nearest
// to c, in exactly the line colour, with white beyond them.
::testing::AssertionResult TwoPixelLine(const QImage& image, double x, double y, bool horizontal) {
  const QPoint step = horizontal ? QPoint(0, 1) : QPoint(1, 0);
  const QPoint edge(int(std::floor(x + 0.5)), int(std::floor(y + 0.5)));
  return SolidLineAcross(image, QColor(0x12, 0x34, 0x56), edge - step, 2, step);
}

TEST(FlowChart, LinesAreTwoPixelsInExactlyTheLineColourAtEveryZoom) {
  for (float scale : {1.0f, 0.8f, 1.25f, 1.5625f, 4.0f}) {
    SCOPED_TRACE(scale);
    pugi::xml_document doc;
    XmlNode top = ParseChartXml(doc, Function(kBox));
    TKxConfig config = StartupChartConfig();
    config.Color_Line = 0x563412;
    config.Scale = scale;
    QImage image;
    const ChartLayoutResult layout = DrawXmlFlowChart(top, image, config);
    XmlNode box = NodeAtPath(top, "0");
    const double x = LayoutReal(box, "X"), y = LayoutReal(box, "Y");
    EXPECT_TRUE(TwoPixelLine(image, x, layout.SV, true));                       // START's top edge
    EXPECT_TRUE(TwoPixelLine(image, x, y - layout.SV / 2, false));              // its connector
    EXPECT_TRUE(TwoPixelLine(image, x - layout.BW / 2, y, true));               // the box's top
    EXPECT_TRUE(TwoPixelLine(image, x - layout.BW / 2, y + layout.BH, true));   // its bottom
    EXPECT_TRUE(TwoPixelLine(image, x - layout.BW, y + layout.BH / 2, false));  // its left side
    EXPECT_TRUE(TwoPixelLine(image, x + layout.BW, y + layout.BH / 2, false));  // its right side
  }
}

TEST(FlowChart, CaptionsAndCodeTextAreDrawnInTheTextColour) {
  pugi::xml_document doc;
  XmlNode top = ParseChartXml(
      doc, Function(kBox + R"(<RT_Code Mode="210" BegPos="3" EndPos="9" Name="code" Text="$total = $a + $b;"/>)"));
  GlobalConfig.ShowDetailCode = true;
  QImage image;
  DrawXmlFlowChart(top, image, StartupChartConfig());
  auto inkIn = [&](QRect rect) {
    int dark = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left(); x <= rect.right(); ++x) dark += Looks(image.pixelColor(x, y), Colour::Text);
    return dark;
  };
  EXPECT_GT(inkIn(QRect(30, 63, 80, 14)), 10);  // "Code", centred in the box from (10, 60)
  XmlNode code = NodeAtPath(top, "1");
  const int x = int(LayoutReal(code, "X")) - 60, y = int(LayoutReal(code, "Y")), h = int(LayoutReal(code, "H")) - 20;
  EXPECT_GT(inkIn(QRect(x + 4, y + 2, 40, h - 4)), 10);  // the statement, 4 pixels right of the left edge
  EXPECT_EQ(inkIn(QRect(x + 1, y + 2, 2, h - 4)), 0);
}

}  // namespace
