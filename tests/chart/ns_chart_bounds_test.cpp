// Charts far larger than the image limits, and settings that would make absurd images.
#include "NSChart.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <limits>

#include "ChartNumbers.h"
#include "SysVars.h"
#include "chart_test_fixtures.h"
#include "generated_charts.h"

namespace {

// make builds a generated chart into the given document and returns its top node.
struct FixtureCase {
  const char* name;
  std::function<XmlNode(pugi::xml_document&)> make;
};

class NSChartFixtures : public ::testing::TestWithParam<FixtureCase> {};

// Each generated chart is far larger than 4000 by 8000 at scale 1, so drawing must shrink it to a
// scale between 0 and 1.
TEST_P(NSChartFixtures, DrawWithinTheImageLimits) {
  // The limits are process-wide globals read by DrawXmlNSChart, set before drawing.
  MaxWidth = 4000, MaxHeight = 8000;
  GlobalConfig = StartupChartConfig();
  pugi::xml_document doc;
  XmlNode top = GetParam().make(doc);
  QImage image;
  ChartLayoutResult result = DrawXmlNSChart(top, image, StartupChartConfig());
  EXPECT_LE(image.width(), 4000);
  EXPECT_LE(image.height(), 8000);
  // The reported size must be the size of the image actually made.
  EXPECT_EQ(QSize(result.ImageWidth, result.ImageHeight), image.size());
  EXPECT_LT(result.Scale, 1.0f);
  EXPECT_GT(result.Scale, 0.0f);
  // The layout that stands is the one drawn: it was made at the reported scale.
  EXPECT_FLOAT_EQ(float(LayoutReal(top, "X")), result.SH);
}

INSTANTIATE_TEST_SUITE_P(
    Generated, NSChartFixtures,
    ::testing::Values(FixtureCase{"FunctionOf20000CodeLines", [](pugi::xml_document& d) { return MakeLongFunction(d, 20000); }},
                      FixtureCase{"ElseIfChainOf1000", [](pugi::xml_document& d) { return MakeElseIfChain(d, 1000); }},
                      FixtureCase{"Nesting2000Deep", [](pugi::xml_document& d) { return MakeDeepNesting(d, 2000); }},
                      FixtureCase{"SwitchOf500Cases", [](pugi::xml_document& d) { return MakeBigSwitch(d, 500); }}),
    [](const auto& info) { return std::string(info.param.name); });

// One absurd configuration: scale and base width go into the config, and the limits into the
// globals.
struct SettingsCase {
  const char* name;
  float scale;
  int baseWidth;
  int maxWidth, maxHeight;
};

class NSChartSettings : public ::testing::TestWithParam<SettingsCase> {};

// Whatever the settings, the image is at least 1 by 1 and within the limits, with a limit of zero
// or below compared against 4000 or 8000.
TEST_P(NSChartSettings, GiveAnImageWithinTheLimits) {
  const SettingsCase& c = GetParam();
  MaxWidth = c.maxWidth, MaxHeight = c.maxHeight;
  GlobalConfig = StartupChartConfig();
  pugi::xml_document doc;
  XmlNode top = MakeMixedFunction(doc, 60);
  TKxConfig config = StartupChartConfig();
  config.Scale = c.scale;
  config.BaseWidth = c.baseWidth;
  QImage image;
  DrawXmlNSChart(top, image, config);
  EXPECT_GE(image.width(), 1);
  EXPECT_GE(image.height(), 1);
  EXPECT_LE(image.width(), c.maxWidth > 0 ? c.maxWidth : 4000);
  EXPECT_LE(image.height(), c.maxHeight > 0 ? c.maxHeight : 8000);
  // Puts the limits back for later tests; EXPECT failures do not return early, so this is always
  // reached.
  MaxWidth = 4000, MaxHeight = 8000;
}

// Covers a scale that overflows, one that is NaN, one below zero, a negative base width, limits of
// zero and -1, and limits smaller than the chart.
INSTANTIATE_TEST_SUITE_P(
    Absurd, NSChartSettings,
    ::testing::Values(SettingsCase{"HugeScale", 1e30f, 60, 4000, 8000},
                      SettingsCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 60, 4000, 8000},
                      SettingsCase{"NegativeScale", -2.0f, 60, 4000, 8000},
                      SettingsCase{"NegativeBaseWidth", 1.0f, -500, 4000, 8000},
                      SettingsCase{"LimitsOfZeroTakeTheirDefaults", 1.0f, 60, 0, -1},
                      SettingsCase{"TinyLimits", 1.0f, 60, 50, 50}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
