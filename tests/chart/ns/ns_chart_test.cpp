#include "NSChart.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>

#include <cmath>
#include <string>

#include "../chart_test_fixtures.h"
#include "ChartNumbers.h"
#include "SysVars.h"

namespace {

// Blue lines and green text on white tell lines, text and background apart in every pixel.
TKxConfig ProbeConfig() {
  TKxConfig config = StartupChartConfig();
  config.Color_Line = 0xFF0000;
  config.FontColor = 0x00FF00;
  return config;
}

bool IsLinePixel(QRgb p) { return qBlue(p) - qRed(p) > 60 && qBlue(p) - qGreen(p) > 60; }
bool IsTextPixel(QRgb p) { return qGreen(p) - qRed(p) > 60 && qGreen(p) - qBlue(p) > 60; }

// A line on a coordinate, in the pixel it lies in or a neighbour of it.
bool LineAt(const QImage& image, double x, double y) {
  for (int py = int(std::floor(y)) - 1; py <= int(std::floor(y)); ++py)
    for (int px = int(std::floor(x)) - 1; px <= int(std::floor(x)); ++px)
      if (image.valid(px, py) && IsLinePixel(image.pixel(px, py))) return true;
  return false;
}

bool WhiteAt(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); }

// The bounding box of the text pixels inside area.
QRect TextBounds(const QImage& image, const QRect& area) {
  QRect bounds;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.valid(x, y) && IsTextPixel(image.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

const char* const kBreak = R"X(<RT_JUMP Mode="1003" BegPos="1" EndPos="6" Name="break;"/>)X";

QImage Draw(const std::string& xml, TKxConfig config = ProbeConfig()) {
  pugi::xml_document doc;
  XmlNode top = ParseChartXml(doc, xml);
  GlobalConfig = config;
  QImage image;
  DrawXmlNSChart(top, image, config);
  return image;
}

TEST(NSChart, LeafAtDefaults) {
  QImage image = Draw(kBreak);
  ASSERT_EQ(image.size(), QSize(140, 140));
  // START terminal: edges from x 31 to 109 at y 20 and 40, half circles centred at (30, 30) and (110, 30).
  for (double x : {32.0, 70.0, 108.0}) {
    EXPECT_TRUE(LineAt(image, x, 20)) << x;
    EXPECT_TRUE(LineAt(image, x, 40)) << x;
  }
  EXPECT_TRUE(LineAt(image, 120, 30));
  EXPECT_TRUE(LineAt(image, 20, 30));
  EXPECT_TRUE(WhiteAt(image, 30, 30));
  // Connectors and the box (10, 60, 120, 20).
  EXPECT_TRUE(LineAt(image, 70, 50));
  EXPECT_TRUE(LineAt(image, 70, 90));
  EXPECT_TRUE(LineAt(image, 10, 70));
  EXPECT_TRUE(LineAt(image, 130, 70));
  EXPECT_TRUE(LineAt(image, 40, 60));
  EXPECT_TRUE(LineAt(image, 40, 80));
  // END terminal from y 100 to 120.
  EXPECT_TRUE(LineAt(image, 70, 100));
  EXPECT_TRUE(LineAt(image, 70, 120));
  // Nothing filled, nothing outside the chart.
  EXPECT_TRUE(WhiteAt(image, 14, 64));
  EXPECT_TRUE(WhiteAt(image, 125, 76));
  EXPECT_TRUE(WhiteAt(image, 5, 135));
  EXPECT_TRUE(WhiteAt(image, 135, 5));
  EXPECT_TRUE(WhiteAt(image, 40, 50));
  // Texts stand inside their boxes, centred.
  QRect start = TextBounds(image, QRect(0, 0, 140, 50));
  ASSERT_FALSE(start.isEmpty());
  EXPECT_TRUE(QRect(10, 20, 120, 20).contains(start));
  EXPECT_NEAR(start.center().x(), 70, 3);
  QRect label = TextBounds(image, QRect(0, 55, 140, 30));
  ASSERT_FALSE(label.isEmpty());
  EXPECT_TRUE(QRect(11, 61, 118, 18).contains(label));
  EXPECT_NEAR(label.center().y(), 70, 3);
}

TEST(NSChart, IfTriangleEndsWhereTheYesColumnEnds) {
  // A no branch wider than the yes branch: the triangle's lower point is at X + 120.
  const std::string xml =
      R"X(<RT_IF Mode="301" BegPos="0" EndPos="50" Name="(a)"><RT_Yes Mode="303" Name="YES">)X" + std::string(kBreak) +
      R"X(</RT_Yes><RT_No Mode="305" Name="No"><RT_Code Mode="210" Name="code" Text="a_rather_long_statement_in_the_else_branch();"/></RT_No></RT_IF>)X";
  QImage image = Draw(xml);
  const double x = 10, y = 60, bh = 20;
  const double w = image.width() - 20;
  ASSERT_GT(w, 240);
  EXPECT_TRUE(LineAt(image, x + 60, y + bh / 2));  // left side of the triangle
  EXPECT_TRUE(LineAt(image, x + 120 + (w - 120) / 2, y + bh / 2));
  EXPECT_TRUE(LineAt(image, x + 120, y + bh + 10));  // the column boundary below it
  QRect caption = TextBounds(image, QRect(0, int(y), image.width(), int(bh)));
  ASSERT_FALSE(caption.isEmpty());
  EXPECT_NEAR(caption.center().x(), x + 120, 3);
}

struct LoopCase {
  const char* Name;
  int Mode;
  double BarX;     // the bar's inner line
  double OuterX;   // the loop's own side line that runs down the bar
  int CaptionTop;  // top of the row holding the bold caption
};

class NSChartLoops : public ::testing::TestWithParam<LoopCase> {};

// A loop over one box at the defaults: the loop is (10, 60, 130, 40).
TEST_P(NSChartLoops, BarAndCaptionRow) {
  const LoopCase& c = GetParam();
  const std::string xml = "<L Mode=\"" + std::to_string(c.Mode) +
                          R"X(" BegPos="0" EndPos="9"><RT_Body Mode="503" Name="Body">)X" + kBreak + "</RT_Body></L>";
  QImage image = Draw(xml);
  ASSERT_EQ(image.size(), QSize(150, 160));
  const double bodyTop = c.Mode == 701 ? 60 : 80;
  EXPECT_TRUE(LineAt(image, c.BarX, bodyTop + 10));
  EXPECT_TRUE(LineAt(image, c.OuterX, bodyTop + 10));
  EXPECT_TRUE(WhiteAt(image, int((c.BarX + c.OuterX) / 2), int(bodyTop + 10)));  // the bar is not filled
  QRect caption = TextBounds(image, QRect(10, c.CaptionTop, 130, 20));
  ASSERT_FALSE(caption.isEmpty());
  EXPECT_NEAR(caption.center().x(), 75, 3);
}

INSTANTIATE_TEST_SUITE_P(Figures, NSChartLoops,
                         ::testing::Values(LoopCase{"For", 501, 130, 140, 60}, LoopCase{"While", 601, 20, 10, 60},
                                           LoopCase{"DoWhile", 701, 130, 140, 80}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(NSChart, SwitchHeaderHasItsDiagonals) {
  QImage image = Draw(R"X(<RT_CASE Mode="801" BegPos="0" EndPos="9" Name="x"><RT_CASE_ITEM Mode="804" Name="1">)X" +
                      std::string(kBreak) + R"X(</RT_CASE_ITEM><RT_CASE_ITEM Mode="804" Name="2">)X" + kBreak +
                      "</RT_CASE_ITEM></RT_CASE>");
  // The switch is (10, 60, 240, 60); its items' header rows are (10, 80) and (130, 80).
  ASSERT_EQ(image.size(), QSize(260, 180));
  EXPECT_TRUE(LineAt(image, 20, 70));
  EXPECT_TRUE(LineAt(image, 240, 70));
  EXPECT_TRUE(LineAt(image, 130, 90));  // the boundary between the columns
  EXPECT_TRUE(LineAt(image, 70, 100));  // each item's header row
  EXPECT_TRUE(WhiteAt(image, 70, 75));
}

TEST(NSChart, CollapsedLoopIsOneBoxAsWideAsItsColumn) {
  const std::string xml =
      R"X(<RT_FUNCTION Mode="1201" BegPos="0" EndPos="9" Name="f"><RT_WHILE Mode="601" BegPos="0" EndPos="9" Expanded="False"><RT_Body Mode="503" Name="Body">)X" +
      std::string(kBreak) +
      R"X(</RT_Body></RT_WHILE><RT_Code Mode="210" Name="code" Text="a_statement_wider_than_a_plain_box();"/></RT_FUNCTION>)X";
  QImage image = Draw(xml);
  const double right = image.width() - 10;
  EXPECT_TRUE(LineAt(image, right, 70));
  EXPECT_TRUE(LineAt(image, 10, 70));
  EXPECT_FALSE(LineAt(image, 20, 75));  // no bar, no body box
}

TEST(NSChart, ReportsTheScaleAndSizesItUsed) {
  pugi::xml_document doc;
  XmlNode top = ParseChartXml(doc, kBreak);
  TKxConfig config = ProbeConfig();
  config.Scale = 1.5625f;
  QImage image;
  ChartLayoutResult result = DrawXmlNSChart(top, image, config);
  EXPECT_FLOAT_EQ(result.Scale, 1.5625f);
  EXPECT_FLOAT_EQ(result.BW, 93.75f);  // the terminal's half length is 62, 62.5 rounded to even
  EXPECT_EQ(QSize(result.ImageWidth, result.ImageHeight), image.size());
  // START is centred at x = 15.625 + 93.75 with its top at SV = 31.25; its right end reaches
  // 62 + BH / 2 to the right of the centre.
  const double cx = 15.625 + 93.75;
  EXPECT_TRUE(LineAt(image, cx + 60, 31.25));
  EXPECT_TRUE(LineAt(image, cx + 62 + 31.25 / 2, 31.25 + 31.25 / 2));
}

// A 1-pixel line on coordinate c is the row or column c lies in, in exactly the line colour, with
// white on both sides.
::testing::AssertionResult OnePixelLine(const QImage& image, double x, double y, bool horizontal) {
  return SolidLineAcross(image, QColor(0x12, 0x34, 0x56), QPoint(int(std::floor(x)), int(std::floor(y))), 1,
                         horizontal ? QPoint(0, 1) : QPoint(1, 0));
}

TEST(NSChart, LinesAreOnePixelInExactlyTheLineColourAtEveryZoom) {
  const std::string xml =
      R"X(<RT_IF Mode="301" BegPos="0" EndPos="50" Name="(a)"><RT_Yes Mode="303" Name="YES"><RT_Code Mode="210" Name="c" Text="first_statement();"/></RT_Yes>)X"
      R"X(<RT_No Mode="305" Name="No"><RT_Code Mode="210" Name="c" Text="the_other_statement();"/></RT_No></RT_IF>)X";
  for (float scale : {1.0f, 0.8f, 1.25f, 1.5625f, 4.0f}) {
    SCOPED_TRACE(scale);
    pugi::xml_document doc;
    XmlNode top = ParseChartXml(doc, xml);
    TKxConfig config = StartupChartConfig();
    config.Color_Line = 0x563412;
    config.Scale = scale;
    GlobalConfig = config;
    QImage image;
    const ChartLayoutResult layout = DrawXmlNSChart(top, image, config);
    const auto at = [&](const char* path, const char* name) { return LayoutReal(NodeAtPath(top, path), name); };
    const double x = at("0/0", "X"), y = at("0/0", "Y"), w = at("0/0", "W"), h = at("0/0", "H");
    const double nx = at("1/0", "X"), nw = at("1/0", "W");
    const double cx = at("", "X") + at("", "W") / 2;
    EXPECT_TRUE(OnePixelLine(image, cx, layout.SV, true));                     // START's top edge
    EXPECT_TRUE(OnePixelLine(image, cx, layout.SV * 1.5 + layout.BH, false));  // its connector
    EXPECT_TRUE(OnePixelLine(image, x + w / 2, y, true));                      // the header's bottom, the yes box's top
    EXPECT_TRUE(OnePixelLine(image, x + w / 2, y + h, true));                  // the yes box's bottom
    EXPECT_TRUE(OnePixelLine(image, x, y + h / 2, false));                     // the left edge
    EXPECT_TRUE(OnePixelLine(image, nx, y + h / 2, false));                    // the edge the branches share
    EXPECT_TRUE(OnePixelLine(image, nx + nw, y + h / 2, false));               // the right edge
  }
}

// MaxWidth and MaxHeight bound flowcharts only: an NS chart beyond them keeps the settings' scale.
TEST(NSChart, DrawsAtTheSettingsScaleBeyondMaxWidthAndMaxHeight) {
  std::string statements, items;
  for (int i = 0; i < 400; ++i) statements += kBreak;
  for (int i = 0; i < 42; ++i)
    items += R"X(<RT_CASE_ITEM Mode="804" Name="1" BegPos="0" EndPos="9">)X" + std::string(kBreak) + "</RT_CASE_ITEM>";
  const struct {
    const char* Name;
    std::string Xml;
    QSize Size;
    const char* LastPath;
    const char* LastY;
  } cases[] = {
      {"function of 400 statements",
       R"X(<RT_FUNCTION Mode="1201" BegPos="0" EndPos="99" Name="f">)X" + statements + "</RT_FUNCTION>",
       {140, 8120},
       "399",
       "8040"},
      {"switch of 42 cases",
       R"X(<RT_CASE Mode="801" BegPos="0" EndPos="99" Name="(x)">)X" + items + "</RT_CASE>",
       {5060, 180},
       "41/0",
       "100"},
  };
  MaxWidth = 4000, MaxHeight = 8000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    pugi::xml_document doc;
    XmlNode top = ParseChartXml(doc, c.Xml);
    GlobalConfig = ProbeConfig();
    QImage image;
    const ChartLayoutResult result = DrawXmlNSChart(top, image, ProbeConfig());
    EXPECT_EQ(image.size(), c.Size);
    EXPECT_EQ(result.Scale, 1.0f);
    EXPECT_EQ(result.BW, 60.0f);
    EXPECT_EQ(AttrText(NodeAtPath(top, c.LastPath), "Y"), c.LastY);
    EXPECT_EQ(AttrText(NodeAtPath(top, c.LastPath), "W"), "120");
  }
}

}  // namespace
