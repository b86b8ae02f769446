/*
 * Tests LayoutFlowChart by parsing inline structure XML, laying it out with a FixedTextMeasurer
 * and reading back the W, H, E, X and Y attributes it writes on the nodes as text. A parameterised
 * table compares named attributes per node path and, where given, the image size. Separate tests
 * cover the rewriting of code text, collapsed case items, shrinking to fit the global MaxWidth,
 * and a document element without Mode.
 */
#include "FlowLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../chart_test_fixtures.h"
#include "../flow_test_xml.h"
#include "ChartNumbers.h"
#include "SysVars.h"

namespace {

using namespace flowxml;

// One check: the node at Path must carry each attribute named in Attributes, with exactly the text
// given there.
struct Expect {
  const char* Path;
  const char* Attributes;  // "W=130 H=120 E=0": the named attributes' exact texts
};

// A table row. An ImageWidth of 0 skips the image size check, and BaseWidth also sets the sign of
// BaseHeight in the test body.
struct LayoutCase {
  const char* Name;
  std::string Xml;
  std::vector<Expect> Expected;
  int ImageWidth = 0, ImageHeight = 0;
  int BaseWidth = 60;
  float Scale = 1.0f;
};

// Fixed metrics at FontSize 9: a character 4.5 pixels wide, a line 9 pixels high.
std::vector<LayoutCase> LayoutCases() {
  // Built once and reused by the ForLoop, SwitchColumns and FractionalSizes rows.
  const std::string forLoop = For(kBox);
  // Paths are resolved by NodeAtPath from the top node, with "" meaning the top itself. Attributes
  // are compared as text, which is why "162.5" needs a full stop and "-1" marks a branch left
  // unsized.
  return {
      {"FunctionWithOneBox",
       Function(kBox),
       {{"0", "W=120 H=40 E=0"}, {"", "W=120 H=40 E=0 X=70 Y=60"}, {"0", "X=70 Y=60"}},
       140,
       160},
      {"IfWithoutElse",
       If(kBox, ""),
       {{"1", "W=-1 H=-1 E=0"},
        {"", "W=130 H=120 E=0 X=70 Y=60"},
        {"0", "X=70 Y=120"},
        {"0/0", "X=70 Y=120"},
        {"1", "X=200 Y=120"}},
       150,
       240},
      {"IfWithElse", If(kBox, kBox), {{"", "W=250 H=120 E=0"}, {"1", "X=200 Y=120 W=120"}}, 270, 240},
      {"ForLoop", forLoop, {{"", "W=130 H=120 E=10 X=80 Y=60"}, {"0", "X=80 Y=100"}}, 160, 240},
      {"WhileLoop",
       Node("RT_WHILE", 601, "(a)", 0, Body(kBox)),
       {{"", "W=130 H=160 E=10"}, {"0", "X=80 Y=140"}},
       160,
       280},
      {"DoWhileLoop",
       Node("RT_REPEAT", 701, "(a)", 0, Body(kBox)),
       {{"", "W=130 H=160 E=10"}, {"0", "X=80 Y=80"}},
       160,
       280},
      {"SwitchColumns",
       Node("RT_CASE", 801, "(x)", 0, Item(kBox) + Item(forLoop) + Item(kBox)),
       {{"", "W=420 H=240 E=0 X=70"}, {"0", "X=70 Y=140"}, {"1", "X=220 Y=140 E=10"}, {"2", "X=370 Y=140"}},
       440,
       360},
      {"CaseItemWithoutChildren",
       Node("RT_CASE", 801, "(x)", 0, Item("") + Item(kBox)),
       {{"0", "W=120 H=0 E=0"}, {"", "W=260 H=160"}}},
      {"CollapsedIfKeepsNoChildSizes", If(kBox, kBox) /* collapsed below */, {{"", "W=120 H=40 E=0"}}, 140, 160},
      {"EmptyElseDrawnAlone", Node("RT_No", 305, "No", -1), {{"", "W=120 H=40 E=0 X=70 Y=60"}}, 140, 160},
      {"TryCatchFinally",
       Node("RT_TRY", 901, "try", 0,
            Node("RT_TRYBODY", 902, "body", 1, kBox) + Node("RT_CATCH", 903, "catch", 2, kBox) +
                Node("RT_FINALLY", 906, "finally", 3)),
       {{"", "W=120 H=240 E=0"},
        {"0", "Y=100"},
        {"1", "W=120 H=80 Y=140"},
        {"1/0", "Y=180"},
        {"2", "W=120 H=40 Y=220"}}},
      {"ScaledSizes", Function(kBox), {{"", "W=60 H=20 X=35 Y=30"}}, 70, 80, 60, 0.5f},
      {"BaseWidthZeroTakesItsSubstitute", Function(kBox), {{"", "W=160 X=90"}}, 180, 160, 0, 1.0f},
      {"ScaleZeroTakesAllSubstitutes", Function(kBox), {{"", "W=160 H=50 X=100 Y=70"}}, 200, 190, 60, 0.0f},
      {"NegativeSettingsDrawAsPositive", Function(kBox), {{"", "W=120 H=40 X=70 Y=60"}}, 140, 160, -60, -1.0f},
      // A parent adds its children's sizes as the placing stacks them, fractions included.
      {"FractionalSizesAreWrittenWithAFullStop",
       Function(forLoop),
       {{"0", "W=162.5 E=12.5"}, {"", "W=162.5 E=12.5"}},
       0,
       0,
       60,
       1.25f},
      // "a = 1;A   A" is 11 characters (49.5) and fits 2 BW; the long line makes 33 (148.5, read as 148).
      {"CodeTextIsTrimmedAndMeasured",
       Code("  a = 1;&#13;&#10;bbbbbbbbbbbbbbbbbbbbbbbbbbbb   &#13;&#10;"),
       {{"", "W=148 H=65 E=0"}}},
      {"BlankLastLineIsDropped", Code("a;&#13;&#10;&#13;&#10;b;&#13;&#10;   "), {{"", "W=120 H=74"}}},
  };
}

class FlowLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(FlowLayoutTable, WritesTheExpectedAttributes) {
  const LayoutCase& c = GetParam();
  pugi::xml_document doc;
  XmlNode top = ParseChartXml(doc, c.Xml);
  // Nothing in the inline builders writes Expanded, so this one row collapses its top node after
  // parsing.
  if (std::string(c.Name) == "CollapsedIfKeepsNoChildSizes") SetAttr(top, "Expanded", "False");
  TKxConfig config = StartupChartConfig();
  config.BaseWidth = c.BaseWidth;
  // BaseHeight follows the sign of BaseWidth: the negative row gets -60 and -20, and every other
  // row, the zero-width one included, keeps 20.
  config.BaseHeight = c.BaseWidth < 0 ? -20 : 20;
  config.Scale = c.Scale;
  FixedTextMeasurer measurer;
  ChartLayoutResult result = LayoutFlowChart(top, config, measurer);
  for (const Expect& e : c.Expected) {
    XmlNode node = NodeAtPath(top, e.Path);
    std::string actual;
    std::string wanted = e.Attributes;
    // Rebuilds the wanted text from the node's actual values. For "W=130 H=120 E=0" it reads W, H
    // and E in turn and writes "(none)" for a missing one, so a single comparison shows every
    // mismatch of the row.
    for (size_t start = 0; start < wanted.size();) {
      size_t end = wanted.find(' ', start);
      std::string pair = wanted.substr(start, end - start);
      std::string name = pair.substr(0, pair.find('='));
      actual += (actual.empty() ? "" : " ") + name + "=" + AttrTextOr(node, name.c_str(), "(none)");
      // find returns npos after the last pair, which ends the loop instead of wrapping past the
      // string's end.
      start = end == std::string::npos ? wanted.size() : end + 1;
    }
    EXPECT_EQ(actual, wanted) << "node " << e.Path;
  }
  // Rows without a stated image size skip this check.
  if (c.ImageWidth) {
    EXPECT_EQ(result.ImageWidth, c.ImageWidth);
    EXPECT_EQ(result.ImageHeight, c.ImageHeight);
  }
  // Besides the top node's size, a collapsed if must leave its branch and its branch's child
  // without a W attribute.
  if (std::string(c.Name) == "CollapsedIfKeepsNoChildSizes") {
    EXPECT_FALSE(HasAttr(NodeAtPath(top, "0"), "W"));
    EXPECT_FALSE(HasAttr(NodeAtPath(top, "0/0"), "W"));
  }
}

// Each instance is named after its row's Name, so rows must have distinct names made only of
// characters gtest accepts.
INSTANTIATE_TEST_SUITE_P(FlowLayout, FlowLayoutTable, ::testing::ValuesIn(LayoutCases()),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.Name); });

TEST(FlowLayout, CodeTextIsRewrittenOnceAndForAll) {
  pugi::xml_document doc;
  // The text has two leading spaces, trailing spaces after "b", one inner blank line and three
  // trailing blank lines.
  XmlNode top = ParseChartXml(doc, Function(Code("  a = 1;&#13;&#10;&#13;&#10;b   &#13;&#10;&#13;&#10;&#13;&#10;")));
  FixedTextMeasurer measurer;
  LayoutFlowChart(top, StartupChartConfig(), measurer);
  // Leading and trailing spaces go, the inner blank line stays and the trailing blank lines shrink
  // to one CRLF ending.
  EXPECT_EQ(AttrText(NodeAtPath(top, "0"), "Text"), "a = 1;\r\n\r\nb\r\n");
  // The first layout adds X and Y after W, H and E; from then on every layout writes the same.
  LayoutFlowChart(top, StartupChartConfig(), measurer);
  // The snapshot is taken after the second layout, since only the first adds attributes; the third
  // must then leave the serialised XML identical.
  const std::string second = SerializeStructureXml(doc);
  LayoutFlowChart(top, StartupChartConfig(), measurer);
  EXPECT_EQ(SerializeStructureXml(doc), second);
  EXPECT_EQ(AttrText(NodeAtPath(top, "0"), "Text"), "a = 1;\r\n\r\nb\r\n");
}

// A collapsed case item is sized as one box (W 120, H 40). Its first child is measured, its text
// trimmed and its E written, but it gets no X. The second child is not measured at all.
TEST(FlowLayout, ACollapsedCaseItemMeasuresItsFirstChildOnly) {
  pugi::xml_document doc;
  const std::string collapsedItem = R"(<RT_CASE_ITEM Mode="804" Name="1" BegPos="4" EndPos="13" Expanded="False">)" +
                                    Code("  a = 1;   &#13;&#10;") + kBox + "</RT_CASE_ITEM>";
  XmlNode top = ParseChartXml(doc, Switch(collapsedItem + Item(kBox)));
  FixedTextMeasurer measurer;
  LayoutFlowChart(top, StartupChartConfig(), measurer);
  EXPECT_EQ(AttrText(NodeAtPath(top, "0"), "W"), "120");
  EXPECT_EQ(AttrText(NodeAtPath(top, "0"), "H"), "40");
  XmlNode first = NodeAtPath(top, "0/0");
  EXPECT_EQ(AttrText(first, "W"), "120");
  EXPECT_EQ(AttrText(first, "E"), "0");
  EXPECT_EQ(AttrText(first, "Text"), "a = 1;\r\n");
  EXPECT_FALSE(HasAttr(first, "X"));
  EXPECT_FALSE(HasAttr(NodeAtPath(top, "0/1"), "W"));
}

// Each row is a switch of one-box columns laid out against a MaxWidth the chart exceeds at scale
// 1, checking the image size, the resulting scale and that BW and the top X follow that scale.
TEST(FlowLayout, ShrinksUntilTheChartFitsButNotBelowHalfTheScale) {
  // Switches of one-box columns: n columns of 120 with n - 1 gaps of 20 and margins of 10.
  const struct {
    const char* Name;
    int Columns, MaxWidth, Width, Height;
    double Scale;  // 0: the width ratio
  } cases[] = {
      // 5580 wide at scale 1 would need 0.18: drawn whole at half the scale instead.
      {"40 columns into 1000", 40, 1000, 2800, 140, 0.5},
      // 4760 wide at scale 1; the last passes gain less than 1 % each and still lead on to a fit.
      // The parent's sizes keep the fractions its columns are placed by, which the right margin shows.
      {"34 columns into 4000", 34, 4000, 4000, 235, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    pugi::xml_document doc;
    std::string items;
    for (int i = 0; i < c.Columns; ++i) items += Item(kBox);
    XmlNode top = ParseChartXml(doc, Switch(items));
    FixedTextMeasurer measurer;
    // MaxWidth is global, so it is restored right after the layout, before any assertion can end
    // the iteration early.
    const int savedWidth = MaxWidth;
    MaxWidth = c.MaxWidth;
    ChartLayoutResult result = LayoutFlowChart(top, StartupChartConfig(), measurer);
    MaxWidth = savedWidth;
    EXPECT_EQ(result.ImageWidth, c.Width);
    EXPECT_EQ(result.ImageHeight, c.Height);
    // With a Scale of 0 in the row, the expected scale is MaxWidth / (140n - 20): for 34 columns
    // 4000 / 4740 ≈ 0.844, within 0.01.
    EXPECT_NEAR(result.Scale, c.Scale ? c.Scale : double(c.MaxWidth) / (140 * c.Columns - 20), 0.01);
    EXPECT_FLOAT_EQ(result.BW, 60 * result.Scale);
    // The top node's X is the left margin plus one BW; at scale 1 that is 10 + 60 = 70, the X of
    // the one-box function.
    EXPECT_NEAR(LayoutReal(top, "X"), double(result.SH) + result.BW, 1e-9);
  }
}

// A Root element without Mode wrapping a function lays out like the function alone: W 120 and an
// image 160 high.
TEST(FlowLayout, TheDocumentElementWithoutModeIsTheFile) {
  pugi::xml_document doc;
  XmlNode top = ParseChartXml(doc, R"(<Root ID="-1" Name="Root" BegPos="0" EndPos="99">)" + Function(kBox) + "</Root>");
  FixedTextMeasurer measurer;
  ChartLayoutResult result = LayoutFlowChart(top, StartupChartConfig(), measurer);
  EXPECT_EQ(AttrText(top, "W"), "120");
  EXPECT_EQ(result.ImageHeight, 160);
}

}  // namespace
