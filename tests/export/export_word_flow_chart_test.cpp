// The flowchart writer of the Word export, on small laid-out documents (BW 60, BH 20, SH 10, SV 20).
#include <gtest/gtest.h>

#include <algorithm>

#include "../PackageCheck.h"
#include "../TestFiles.h"
#include "../chart/chart_test_fixtures.h"
#include "ExportWord.h"
#include "MessageSeam.h"
#include "WordPackage.h"
#include "WordShapeDump.h"
#include "ZipReader.h"

namespace {

using Lines = std::vector<std::string>;

// The shapes of the chart of xml, START, its connector and END included.
Lines FlowShapes(const std::string& xml, uint8_t language = 3, bool keepExpanded = true) {
  pugi::xml_document doc;
  // keepExpanded is passed on to ParseChartXml. The language decides whether switch cases fall
  // through, as the switch test shows.
  const XmlNode top = ParseChartXml(doc, xml, keepExpanded);
  TKxConfig config = StartupChartConfig();
  config.Language = language;
  WordChart chart(config);
  WriteFlowChartWord(chart, top);
  return DumpWordShapes(chart.Drawing);
}

// The chart's own shapes, without the START and END terminals and the connector between them.
Lines ChartOnly(Lines lines) {
  EXPECT_GE(lines.size(), 3u);
  // The flowchart writer emits START, its connector and END after the chart, so they are the last
  // three lines.
  lines.resize(lines.size() - 3);
  return lines;
}

// The No branch has W and H of -1: it is empty, and the writer draws a bypass around the Yes side
// instead.
constexpr const char* kIfWithoutElse =
    R"(<RT_IF Mode="301" Name="$x &gt; 1" BegPos="10" Expanded="True" X="100" Y="60" E="0" W="150" H="120">
         <RT_Yes Mode="303" BegPos="20" Expanded="True" X="100" Y="120" E="0" W="120" H="40">
           <RT_Code Mode="210" BegPos="30" ShowDetailCode="2" Text="echo 1;" X="100" Y="120" E="0" W="120" H="40"/>
         </RT_Yes>
         <RT_No Mode="305" BegPos="-1" Expanded="True" X="100" Y="160" E="0" W="-1" H="-1"/>
       </RT_IF>)";

TEST(ExportWordFlowChartTest, AnIfWithoutElseBypassesToTheRightWithAnArrowThenStartAndEndFollow) {
  // X=100 is the centre: the 120 x 40 diamond starts at 40,60. The bypass leaves its right corner
  // 160,80, goes 30 out to x=190, then down and back to the merge at y=160, with a downward arrow
  // on it. The Yes code box is 20 high though its node is 40. START and END are 60 x 20, centred
  // on x=100, and come last; END stands at the IF's Y + H = 180.
  EXPECT_EQ(FlowShapes(kIfWithoutElse), (Lines{
                                            R"(63 "$x > 1" 40,60 120x40)",
                                            "line 100,100 100,120",
                                            "line 160,80 190,80 190,160 100,160 100,180",
                                            "arrow 190,123 188.5,117 191.5,117 190,123 190,117",
                                            "line 100,160 100,180",
                                            R"(61 "Code" 40,120 120x20)",
                                            "line 100,140 100,160",
                                            R"(69 "START" 70,20 60x20 bold)",
                                            "line 100,40 100,60",
                                            R"(69 "END" 70,180 60x20 bold)",
                                        }));
}

TEST(ExportWordFlowChartTest, TheTextStyleComesFromTheSettings) {
  TKxConfig config = StartupChartConfig();
  config.FontColor = 0x0000FF;  // red as a toolkit colour
  // The colour number reaches the text style unchanged; the font name comes from the startup
  // settings.
  const WordChart chart(config);
  EXPECT_EQ(chart.Drawing.TextStyle.FontName, "DejaVu Sans");
  EXPECT_EQ(chart.Drawing.TextStyle.Color, 0x0000FF);
}

TEST(ExportWordFlowChartTest, FontSizesFollowTheZoom) {
  const struct {
    float Scale;
    double DocumentSize, TextSize;
  } cases[] = {
      {1.0f, 9, 7.2},
      {1.5f, 14, 10.8},
      {1.25f, 11, 9},    // 13.5 and 11.25 round halves to even
      {0.05f, 0, 0.36},  // below Word's smallest size: the package writes 1 pt
  };
  // With the startup font size 9, the document size is 9 x Scale rounded half to even: 13.5 → 14,
  // 11.25 → 11, 0.45 → 0. The text size is 9 x Scale x 0.8, unrounded: 10.8, 9 and 0.36.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Scale);
    TKxConfig config = StartupChartConfig();
    config.Scale = c.Scale;
    const WordChart chart(config);
    EXPECT_EQ(chart.Drawing.DocumentFontSize, c.DocumentSize);
    EXPECT_NEAR(chart.Drawing.TextStyle.Size, c.TextSize, 1e-6);
  }
}

TEST(ExportWordFlowChartTest, LeavesCollapsedNodesAndTryPartsGiveTheirFigures) {
  const struct {
    const char* Name;
    const char* Xml;
    Lines Shapes;
  } cases[] = {
      {"empty branch", R"(<RT_No Mode="305" BegPos="-1" X="100" Y="60" E="0" W="-1" H="-1"/>)", {}},
      {"collapsed loop",
       R"(<RT_FOR Mode="501" Name="$i" BegPos="1" Expanded="False" X="100" Y="60" E="0" W="120" H="40">
            <RT_Body Mode="503" BegPos="2" Expanded="True"><RT_JUMP Mode="1003" BegPos="3"/></RT_Body></RT_FOR>)",
       {R"(61 "FOR" 40,60 120x20)", "line 100,80 100,100"}},
      {"collapsed case item",
       R"(<RT_CASE_ITEM Mode="804" Name="1" BegPos="1" Expanded="False" X="100" Y="60" E="0" W="120" H="40">
            <RT_JUMP Mode="1003" BegPos="3"/></RT_CASE_ITEM>)",
       {R"(65 "... ..." 40,60 120x20)", "line 100,80 100,100"}},
      {"collapsed catch",
       R"(<RT_CATCH Mode="903" BegPos="1" Expanded="False" X="100" Y="60" E="0" W="120" H="40">
            <RT_JUMP Mode="1003" BegPos="3"/></RT_CATCH>)",
       {"line 40,60 140,60 130,70 140,80 40,80 40,60", R"(61 "CATCH" 41,61 98x18 bold noline clear0.6)",
        "line 45,60 45,80", "line 100,80 100,100"}},
      {"expanded finally",
       R"(<RT_FINALLY Mode="906" BegPos="1" Expanded="True" X="100" Y="60" E="0" W="120" H="40"/>)",
       {"line 40,60 140,60 130,70 140,80 40,80 40,60", R"(61 "FINALLY" 41,61 98x18 bold noline clear0.6)",
        "line 100,80 100,100"}},
      // One paragraph a line, as the screen shows it: no empty paragraph after the last line.
      {"statement text",
       R"(<RT_Code Mode="210" BegPos="1" ShowDetailCode="1" Text="a;&#13;&#10;b;&#13;&#10;" X="100" Y="60" E="0" W="150" H="70"/>)",
       {"61 \"a;\nb;\" 40,60 150x50 left@5", "line 100,110 100,130"}},
  };
  // Each expected list omits the three terminal shapes. For the loop, case item, catch and
  // finally, the figure is 20 high whatever H is, and a line runs from its bottom to Y + H (80 →
  // 100). CATCH and FINALLY share the notched outline and a label inset by 1; only the collapsed
  // catch adds the line at x=45. The statement's CR LF lines are joined by \n in a box H - 20 = 50
  // high.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ChartOnly(FlowShapes(c.Xml)), c.Shapes);
  }
}

// Two case items: the first ends in a statement, the second in a break.
constexpr const char* kSwitch =
    R"(<RT_SWITCH Mode="801" BegPos="1" Expanded="True" X="100" Y="60" E="0" W="260" H="200">
         <RT_CASE_ITEM Mode="804" Name="1" BegPos="2" Expanded="True" X="100" Y="140" E="0" W="130" H="60">
           <RT_Code Mode="210" BegPos="3" ShowDetailCode="2" X="100" Y="140" E="0" W="120" H="40"/>
         </RT_CASE_ITEM>
         <RT_CASE_ITEM Mode="804" Name="2" BegPos="4" Expanded="True" X="240" Y="140" E="0" W="120" H="60">
           <RT_JUMP Mode="1003" BegPos="5" X="240" Y="140" E="0" W="120" H="40"/>
         </RT_CASE_ITEM>
       </RT_SWITCH>)";

TEST(ExportWordFlowChartTest, OnlyCAndCppSwitchesFallThroughFromCasesThatDoNotJump) {
  // The first case's bottom at y=200 either bends right to x=180, up to 120 and into the second
  // column at 190, or drops to the merge line at 240.
  const std::string fallThrough = "line 100,200 180,200 180,120 190,120";
  const std::string downToMerge = "line 100,200 100,240";
  const struct {
    uint8_t Language;
    bool FallsThrough;
  } cases[] = {{3, false}, {1, false}, {2, true}, {4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Language));
    const Lines shapes = ChartOnly(FlowShapes(kSwitch, c.Language));
    // count returns a number, and it is compared with a bool: true asks for exactly one such line,
    // false for none.
    const auto count = [&](const std::string& line) { return std::count(shapes.begin(), shapes.end(), line); };
    EXPECT_EQ(count(fallThrough), c.FallsThrough);
    EXPECT_EQ(count(downToMerge), !c.FallsThrough);
    EXPECT_EQ(count("line 240,120 180,120"), c.FallsThrough);  // into the next column
    // The case with the break always runs down to the merge line, which leads to the switch's bottom.
    EXPECT_EQ(count("line 240,200 240,240"), 1);
    EXPECT_EQ(count("line 240,240 100,240 100,260"), 1);
  }
}

TEST(ExportWordFlowChartTest, ASwitchWritesEachCaseDiamondAndItsLinksBeforeTheCases) {
  // With language 3, each case writes its diamond on the switch's top row (y 60), a line down to
  // its body at 140, its link across and its exit before any body shape. For the first case the
  // exit is the drop to the merge line and its arrow; for the second it is the merge line and its
  // drop.
  const Lines shapes = ChartOnly(FlowShapes(kSwitch, 3));
  EXPECT_EQ(Lines(shapes.begin(), shapes.begin() + 10), (Lines{
                                                            R"(63 "1" 40,60 120x40)",
                                                            "line 100,100 100,140",
                                                            "line 160,80 190,80",
                                                            "line 100,200 100,240",
                                                            "arrow 100,200 98.5,194 101.5,194 100,200 100,194",
                                                            R"(63 "2" 180,60 120x40)",
                                                            "line 240,100 240,140",
                                                            "line 180,80 180,80",
                                                            "line 240,240 100,240 100,260",
                                                            "line 240,200 240,240",
                                                        }));
}

TEST(ExportWordFlowChartTest, AChartTallerThanWordsLargestPageIsWrittenScaledDownOntoIt) {
  pugi::xml_document doc;
  // END stands at 3,040 points: the page would be 3,096 points high, margin included.
  const XmlNode top = ParseChartXml(
      doc, R"(<RT_Code Mode="210" BegPos="1" ShowDetailCode="2" X="100" Y="60" E="0" W="120" H="2980"/>)");
  ScratchDir dir;
  platform::MessageRecorder messages;
  const std::string file = dir.File("tall.docx");
  ExportFlowChartToWord(top, file, StartupChartConfig());
  ExpectPackagePasses(file);
  pugi::xml_document part;
  ASSERT_TRUE(part.load_string(ReadZipPart(ReadBytes(file), "word/document.xml").c_str()));
  // END's top is Y + H = 3040, and its bottom is 3060. Adding 36 of margin gives 3096 points,
  // beyond the 22-inch page of 1584 points. w:h counts twentieths of a point: 22 x 72 x 20 =
  // 31680.
  EXPECT_STREQ(part.select_node("//w:pgSz/@w:h").attribute().value(), "31680");
  const double scale = (22 * 72 - 36) / 3060.0;  // the END terminal's bottom edge reaches the page's margin
  // The scale is (1584 - 36) / 3060 ≈ 0.506, so END's top lands near 1538 points. END is the last
  // shape in the part, and its offset is compared in EMU.
  EXPECT_EQ(part.select_node("//wps:wsp[last()]/wps:spPr/a:xfrm/a:off/@y").attribute().as_llong(),
            word::PointsToEmu(3040 * scale));
  // The recorder captures the messages of the export: scaling down adds nothing beyond the success
  // message.
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{kExportWordSuccess}));
}

}  // namespace
