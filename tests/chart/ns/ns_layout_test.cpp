/*
 * Checks the geometry LayoutNSChart writes back into the parsed chart nodes as text attributes (X,
 * Y, W, H, E), with the sizes of the returned image. Each table case parses XML, lays it out with
 * a FixedTextMeasurer at FontSize 10, then reads attributes by child path, where "" is the top
 * node and "0/1" is the second child of the first child. The remaining tests check text trimming,
 * a repeated layout, the per-node detail rule and collapsed nodes.
 */
#include "NSLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../chart_test_fixtures.h"
#include "ChartNumbers.h"
#include "SysVars.h"

namespace {

// A one-row leaf box: at the defaults it is 120 wide and 20 high.
const char* const kBreak = R"X(<RT_JUMP Mode="1003" BegPos="1" EndPos="6" Name="break;"/>)X";

// A code box of chars characters: under the fixed metrics it is 5 × (chars + 5) wide, so Code(35)
// is 200 and Code(75) is 400.
std::string Code(int chars) {
  return R"X(<RT_Code Mode="210" BegPos="0" EndPos="1" Name="code" Text=")X" + std::string(size_t(chars), 'x') +
         R"X("/>)X";
}
// The body goes inside RT_Body; the loop adds a 10-wide bar and a 20-high caption row, so one
// break gives a 130 by 40 loop.
std::string For(const std::string& body) {
  return R"X(<RT_FOR Mode="501" BegPos="0" EndPos="9" Name="(;;)"><RT_Body Mode="503" Name="Body" BegPos="0" EndPos="9">)X" +
         body + "</RT_Body></RT_FOR>";
}
std::string Function(const std::string& body) {
  return R"X(<RT_FUNCTION Mode="1201" BegPos="0" EndPos="99" Name="f">)X" + body + "</RT_FUNCTION>";
}
// The no branch's BegPos and EndPos are -1.
std::string If(const std::string& yes, const std::string& no) {
  return R"X(<RT_IF Mode="301" BegPos="0" EndPos="50" Name="(a)"><RT_Yes Mode="303" Name="YES" BegPos="1" EndPos="9">)X" +
         yes + R"X(</RT_Yes><RT_No Mode="305" Name="No" BegPos="-1" EndPos="-1">)X" + no + "</RT_No></RT_IF>";
}
std::string Item(const std::string& children) {
  return R"X(<RT_CASE_ITEM Mode="804" Name="1" BegPos="0" EndPos="9">)X" + children + "</RT_CASE_ITEM>";
}
std::string Switch(const std::string& items) {
  return R"X(<RT_CASE Mode="801" BegPos="0" EndPos="99" Name="(x)">)X" + items + "</RT_CASE>";
}

// One expected attribute: Path selects the node as NodeAtPath reads it, Attribute names it, and
// Value is its exact text.
struct Expect {
  const char* Path;
  const char* Attribute;
  const char* Value;
};

// ImageWidth and ImageHeight of -1 leave the image size unchecked; BaseWidth and Scale go into the
// config.
struct LayoutCase {
  const char* Name;
  std::string Xml;
  int BaseWidth = 60;
  float Scale = 1.0f;
  std::vector<Expect> Expected;
  int ImageWidth = -1, ImageHeight = -1;
};

// Fixed metrics at FontSize 10: a character is 5 pixels wide, a line 10 pixels high; a code line of
// n characters makes a box 5 × (n + 5) wide and 60 high.
std::vector<LayoutCase> LayoutCases() {
  // The image adds a margin of 10 on each side, so a 120-wide leaf gives a 140-wide image.
  return {
      {"LeafAtDefaults",
       kBreak,
       60,
       1.0f,
       {{"", "X", "10"}, {"", "Y", "60"}, {"", "W", "120"}, {"", "H", "20"}, {"", "E", "0"}},
       140,
       140},
      {"BaseWidthZeroTakesItsSubstitute", kBreak, 0, 1.0f, {{"", "W", "160"}}, 180, 140},
      {"ForBarOnTheRight",
       For(kBreak),
       60,
       1.0f,
       {{"", "W", "130"}, {"", "H", "40"}, {"0", "W", "120"}, {"0", "H", "20"}, {"0", "X", "10"}, {"0", "Y", "80"}}},
      {"WhileBarOnTheLeft",
       R"X(<RT_WHILE Mode="601" BegPos="0" EndPos="9" Name="(a)"><RT_Body Mode="503" Name="Body" BegPos="0" EndPos="9">)X" +
           std::string(kBreak) + "</RT_Body></RT_WHILE>",
       60,
       1.0f,
       {{"", "W", "130"}, {"0", "X", "20"}, {"0", "Y", "80"}, {"0", "W", "120"}, {"0", "H", "20"}}},
      {"DoWhileFooterAtTheBottom",
       R"X(<RT_REPEAT Mode="701" BegPos="0" EndPos="9" Name="(a)"><RT_Body Mode="503" Name="Body" BegPos="0" EndPos="9">)X" +
           std::string(kBreak) + "</RT_Body></RT_REPEAT>",
       60,
       1.0f,
       {{"", "H", "40"}, {"0", "X", "10"}, {"0", "Y", "60"}, {"0", "W", "120"}, {"0", "H", "20"}}},
      {"IfWideningGoesToTheNoBranch",
       Function(If(kBreak, Code(35)) + Code(75)),
       60,
       1.0f,
       {{"0", "W", "400"},
        {"0", "H", "80"},
        {"0/0", "W", "120"},
        {"0/0", "X", "10"},
        {"0/0", "Y", "80"},
        {"0/0", "H", "60"},
        {"0/1", "X", "130"},
        {"0/1", "Y", "80"},
        {"0/1", "W", "280"},
        {"0/1", "H", "60"},
        {"0/1/0", "W", "280"}}},
      {"IfMeasuresBothBranches", If(kBreak, Code(35)), 60, 1.0f, {{"", "W", "320"}, {"", "H", "80"}}},
      {"SwitchWidensItsLastColumn",
       Function(Switch(Item(Code(25)) + Item(Code(35))) + Code(75)),
       60,
       1.0f,
       {{"0", "W", "400"},
        {"0", "H", "100"},
        {"0/0", "X", "10"},
        {"0/0", "Y", "80"},
        {"0/0", "W", "150"},
        {"0/0", "H", "80"},
        {"0/1", "X", "160"},
        {"0/1", "W", "250"},
        {"0/1/0", "Y", "100"},
        {"0/1/0", "W", "250"}}},
      {"CaseItemLengthensItsLastChild",
       Switch(Item(std::string(kBreak) + For(kBreak)) + Item(For(For(kBreak)) + kBreak)),
       60,
       1.0f,
       {{"", "H", "120"},
        {"0", "H", "100"},
        {"0/0", "Y", "100"},
        {"0/1", "Y", "120"},
        {"0/1", "H", "60"},
        {"1/1", "H", "20"},
        {"1/0", "H", "60"}}},
      {"CollapsedLoopIsACaptionBox",
       R"X(<RT_FOR Mode="501" BegPos="0" EndPos="9" Name="(;;)" Expanded="False"><RT_Body Mode="503" Name="Body" BegPos="0" EndPos="9">)X" +
           std::string(kBreak) + "</RT_Body></RT_FOR>",
       60,
       1.0f,
       {{"", "W", "120"}, {"", "H", "20"}}},
      {"CollapsedCatchIsTwoRowsHigh",
       R"X(<X Mode="903" Name="catch" Expanded="False"><RT_Code Mode="210" Name="code" Text="a"/></X>)X",
       60,
       1.0f,
       {{"", "W", "120"}, {"", "H", "40"}, {"0", "W", "120"}}},
      {"ExpandedCatchWithoutChildren",
       R"X(<X Mode="906" Name="finally"/>)X",
       60,
       1.0f,
       {{"", "W", "120"}, {"", "H", "40"}}},
      {"TryStacksRightOfItsBar",
       R"X(<X Mode="901" Name="try"><Y Mode="902" Name="body">)X" + std::string(kBreak) +
           R"X(</Y><Z Mode="903" Name="catch">)X" + kBreak + "</Z></X>",
       60,
       1.0f,
       {{"", "W", "130"},
        {"", "H", "80"},
        {"0", "X", "20"},
        {"0", "Y", "80"},
        {"1", "Y", "100"},
        {"1", "H", "40"},
        {"1/0", "Y", "120"}}},
      {"ZoomedInOnceWritesHalves",
       For(kBreak),
       60,
       1.25f,
       {{"", "W", "162.5"}, {"", "H", "50"}, {"", "X", "12.5"}, {"", "Y", "75"}, {"0", "W", "150"}, {"0", "X", "12.5"}},
       188,
       200},
      // The parent takes the loop's size with its fraction, so the body keeps its measured width.
      {"ZoomedInParentTakesTheFraction",
       Function(For(kBreak)),
       60,
       1.25f,
       {{"", "W", "162.5"}, {"0", "W", "162.5"}, {"0/0", "W", "150"}, {"0/0", "Y", "100"}},
       188,
       200},
      {"FileKindOfTheRootStacksItsChildren",
       "<Root ID=\"-1\" Name=\"Root\">" + std::string(kBreak) + kBreak + "</Root>",
       60,
       1.0f,
       {{"", "H", "40"}, {"1", "Y", "80"}}},
  };
}

class NSLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

// Runs one table case and compares every expected attribute.
TEST_P(NSLayoutTable, WritesTheExpectedAttributes) {
  const LayoutCase& c = GetParam();
  // GlobalConfig is process-wide and read by the layout, so it is set before each layout; here
  // detail code is shown as text.
  GlobalConfig.ShowDetailCode = true;
  TKxConfig config = StartupChartConfig();
  // FontSize 10 is the size the fixed metrics above are stated for.
  config.FontSize = 10, config.BaseWidth = c.BaseWidth, config.Scale = c.Scale;
  pugi::xml_document doc;
  XmlNode top = ParseChartXml(doc, c.Xml);
  FixedTextMeasurer measurer;
  ChartLayoutResult result = LayoutNSChart(top, config, measurer);
  for (const Expect& e : c.Expected) {
    SCOPED_TRACE(std::string(e.Path) + " " + e.Attribute);
    // An absent attribute reads as "(none)", so it fails the comparison instead of matching an
    // empty value.
    EXPECT_EQ(AttrTextOr(NodeAtPath(top, e.Path), e.Attribute, "(none)"), e.Value);
  }
  // Only cases that give an image size check it.
  if (c.ImageWidth >= 0) {
    EXPECT_EQ(result.ImageWidth, c.ImageWidth);
    EXPECT_EQ(result.ImageHeight, c.ImageHeight);
  }
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, NSLayoutTable, ::testing::ValuesIn(LayoutCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

// Leading spaces on each line and trailing blank lines go; every kept line ends in CR LF, so the
// text becomes "a = 1;\r\nb;\r\n".
TEST(NSLayout, CodeTextIsTrimmedAndASecondLayoutChangesNothing) {
  GlobalConfig.ShowDetailCode = true;
  pugi::xml_document doc;
  XmlNode top = ParseChartXml(
      doc,
      Function(R"X(<RT_Code Mode="210" Name="code" Text="  a = 1;&#13;&#10; b;   &#13;&#10;&#13;&#10;&#13;&#10;"/>)X" +
               Switch(Item(kBreak)) + For(kBreak)));
  FixedTextMeasurer measurer;
  LayoutNSChart(top, StartupChartConfig(), measurer);
  EXPECT_EQ(AttrText(ChildAt(top, 0), "Text"), "a = 1;\r\nb;\r\n");
  const std::string first = AttributeDump(top);
  // Laying out nodes that already carry attributes must reproduce them exactly, including the
  // already trimmed text.
  LayoutNSChart(top, StartupChartConfig(), measurer);
  EXPECT_EQ(AttributeDump(top), first);
}

// With the global setting off, the node marked "2" lays out as a one-row caption and the node
// marked "1" as its text.
TEST(NSLayout, DetailRuleChoosesBetweenTextAndCaption) {
  pugi::xml_document doc;
  const std::string long_ = std::string(40, 'y');
  XmlNode top = ParseChartXml(
      doc, Function(R"X(<RT_Code Mode="210" Name="code" ShowDetailCode="2" Text=")X" + long_ +
                    R"X("/><RT_Code Mode="210" Name="code" ShowDetailCode="1" Text=")X" + long_ + R"X("/>)X"));
  GlobalConfig.ShowDetailCode = false;
  FixedTextMeasurer measurer;
  LayoutNSChart(top, StartupChartConfig(), measurer);
  // A caption box is one row high; the text box holds the line and two padding lines "AA" below a
  // blank one (4 lines of 9 pixels), plus SV.
  EXPECT_EQ(AttrText(ChildAt(top, 0), "H"), "20");
  EXPECT_EQ(AttrText(ChildAt(top, 1), "H"), "56");
  // 40 characters plus 5 of padding at 4.5 pixels is 202.5, written as 202.
  EXPECT_EQ(AttrText(top, "W"), "202");  // 45 characters of 4.5 pixels, rounded half to even
  // Restores the global for the tests that follow.
  GlobalConfig.ShowDetailCode = true;
}

// Function expanded, case item and For collapsed, the node below them expanded again: that
// innermost node still gets no W.
TEST(NSLayout, NodesBelowACollapsedNodeKeepNoSize) {
  pugi::xml_document doc;
  XmlNode top = ParseChartXml(doc, Function(Item(For(kBreak))), true);
  SetAttr(top, "Expanded", "True");
  SetAttr(ChildAt(top, 0), "Expanded", "False");
  SetAttr(ChildAt(ChildAt(top, 0), 0), "Expanded", "False");
  SetAttr(NodeAtPath(top, "0/0/0"), "Expanded", "True");
  FixedTextMeasurer measurer;
  LayoutNSChart(top, StartupChartConfig(), measurer);
  // The collapsed case item measures its first child, which measures as a collapsed box.
  EXPECT_EQ(AttrText(NodeAtPath(top, "0"), "H"), "20");
  EXPECT_EQ(AttrText(NodeAtPath(top, "0/0"), "W"), "120");
  EXPECT_FALSE(HasAttr(NodeAtPath(top, "0/0/0"), "W"));
  // The For under the collapsed item is measured but never placed, so it keeps no X.
  EXPECT_FALSE(HasAttr(NodeAtPath(top, "0/0"), "X"));
}

}  // namespace
