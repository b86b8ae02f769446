// The NS chart writer of the Word export, on small laid-out documents (BW 60, BH 20, SH 10, SV 20).
#include <gtest/gtest.h>

#include "../chart/chart_test_fixtures.h"
#include "ExportWord.h"
#include "WordShapeDump.h"

namespace {

using Lines = std::vector<std::string>;

// The shapes of the NS chart of xml; elements without Expanded are expanded.
Lines NSShapes(const std::string& xml) {
  pugi::xml_document doc;
  const XmlNode top = ParseChartXml(doc, xml);
  WordChart chart(StartupChartConfig());
  WriteNSChartWord(chart, top);
  return DumpWordShapes(chart.Drawing);
}

// The chart's own shapes, after START, END and their two connectors.
Lines ChartOnly(Lines lines) {
  EXPECT_GE(lines.size(), 4u);
  // The NS writer emits START, its connector, END's connector and END before the chart, so the
  // first four lines are dropped.
  return Lines(lines.begin() + 4, lines.end());
}

TEST(ExportWordNSChartTest, StartAndEndComeFirstThenOutlinesWithLabelsAndCentredBoxes) {
  // X=20 is the left edge here: START is centred on 20 + 200/2 = 120, and END's connector drops
  // one 20 gap from the bottom Y + H = 160. The header's slanted lines meet at 140,80, the No
  // branch's X. The label is inset by 1, the code drops its trailing CR LF, and the empty No
  // branch becomes a box reading NO.
  EXPECT_EQ(NSShapes(R"(<RT_IF Mode="301" BegPos="1" X="20" Y="60" E="0" W="200" H="100">
                          <RT_Yes Mode="303" BegPos="2" X="20" Y="80" E="0" W="120" H="80">
                            <RT_Code Mode="210" BegPos="3" ShowDetailCode="1" Text="echo 1;&#13;&#10;"
                                     X="20" Y="80" E="0" W="120" H="80"/>
                          </RT_Yes>
                          <RT_No Mode="305" BegPos="-1" X="140" Y="80" E="0" W="80" H="80"/>
                        </RT_IF>)"),
            (Lines{
                R"(69 "START" 90,20 60x20 bold)",
                "line 120,40 120,60",
                "line 120,160 120,180",
                R"(69 "END" 90,180 60x20 bold)",
                "line 20,60 220,60 220,80 20,80 20,60 140,80 220,60",
                R"(61 "IF" 21,61 198x18 bold noline clear0.6)",
                R"(61 "echo 1;" 20,80 120x80)",
                R"(61 "NO" 140,80 80x80)",
            }));
}

TEST(ExportWordNSChartTest, TheEndTerminalStandsUnroundedOneGapBelowTheChart) {
  const Lines shapes =
      NSShapes(R"(<RT_Code Mode="210" BegPos="1" ShowDetailCode="2" X="20.5" Y="60.25" E="0" W="120" H="40.5"/>)");
  // Nothing is rounded here: the bottom is 60.25 + 40.5 = 100.75, and END's top is 20 lower at
  // 120.75. END is centred at 20.5 + 60 = 80.5 and starts 30 to the left of it.
  EXPECT_EQ(Lines(shapes.begin() + 2, shapes.begin() + 4),
            (Lines{"line 80.5,100.75 80.5,120.75", R"(69 "END" 50.5,120.75 60x20 bold)"}));
}

TEST(ExportWordNSChartTest, EachKindsLabelCoversTheOutlineAddedJustBeforeIt) {
  const std::string frame = R"(BegPos="1" X="20" Y="60" E="0" W="200" H="100")";
  const std::string header = "line 20,60 220,60 220,80 20,80 20,60";
  const std::string whole = "line 20,60 220,60 220,160 20,160 20,60";
  // A child that writes nothing: leaves of these kinds are boxes.
  const std::string body = R"(><RT_Body Mode="503" BegPos="-1" X="20" Y="80" E="0" W="-1" H="-1"/>)";
  const struct {
    const char* Name;
    std::string Xml;
    Lines Shapes;
  } cases[] = {
      {"for",
       R"(<RT_FOR Mode="501" )" + frame + body + "</RT_FOR>",
       {"line 20,160 20,60 220,60 220,160 210,160", R"(61 "FOR" 21,61 198x98 bold noline clear0.6)"}},
      {"while",
       R"(<RT_WHILE Mode="601" )" + frame + body + "</RT_WHILE>",
       {"line 30,160 20,160 20,60 220,60 220,80", R"(61 "WHILE" 21,61 198x98 bold noline clear0.6)"}},
      {"do-while",
       R"(<RT_REPEAT Mode="701" )" + frame + body + "</RT_REPEAT>",
       {"line 210,60 220,60 220,160 20,160 20,60", R"(61 "DO-WHILE" 21,61 198x98 bold noline clear0.6)"}},
      {"switch",
       R"(<RT_SWITCH Mode="801" Name="$a" )" + frame + body + "</RT_SWITCH>",
       {header, R"(61 "SWITCH" 21,61 198x18 bold noline clear0.6)", "line 20,60 40,80", "line 220,60 200,80"}},
      {"case item",
       R"(<RT_CASE_ITEM Mode="804" Name="$a" )" + frame + "/>",
       {header, whole, R"(61 "$a" 21,61 198x98 bold noline clear0.6)"}},
      {"default item",
       R"(<RT_CASE_ITEM Mode="805" Name="default" )" + frame + "/>",
       {header, whole, R"(61 "Case_Default" 21,61 198x98 bold noline clear0.6)"}},
      {"try",
       R"(<RT_TRY Mode="901" )" + frame + body + "</RT_TRY>",
       {whole, R"(61 "TRY" 21,61 198x98 bold noline clear0.6)"}},
      {"collapsed catch",
       R"(<RT_CATCH Mode="903" Expanded="False" )" + frame + R"(><RT_Code Mode="210" BegPos="2"/></RT_CATCH>)",
       {"line 220,60 220,80", "line 20,80 220,80 220,160 20,160 20,80",
        R"(61 "CATCH" 21,81 198x78 bold noline clear0.6)"}},
      {"collapsed if",
       R"(<RT_IF Mode="301" Expanded="False" )" + frame +
           R"(><RT_Yes Mode="303" BegPos="2"/><RT_No Mode="305" BegPos="3"/></RT_IF>)",
       {R"(61 "IF" 20,60 200x100)"}},
      {"empty branch", R"(<RT_No Mode="305" BegPos="-1" X="20" Y="60" E="0" W="-1" H="-1"/>)", {}},
  };
  // The three loops draw open polylines that differ in where they stop, and label the whole frame
  // inset by 1. Case items draw the header and then the whole frame; a Mode 805 item reads
  // Case_Default rather than its Name. The collapsed catch labels only the part below its header.
  // A collapsed IF is one plain box, neither bold nor inset.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ChartOnly(NSShapes(c.Xml)), c.Shapes);
  }
}

}  // namespace
