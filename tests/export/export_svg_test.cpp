// The SVG export's two writers, on hand-placed layouts.
#include "ExportSVG.h"

#include <gtest/gtest.h>

#include "ExportLayout.h"
#include "Settings.h"
#include "svg_shapes.h"

namespace {

// Loads xml into doc and returns its root element. A string that fails to parse is recorded as a
// test failure, and the empty document element is still returned. The node points into doc, which
// must outlive it.
XmlNode Parse(pugi::xml_document& doc, const char* xml) {
  EXPECT_TRUE(doc.load_string(xml));
  return doc.document_element();
}

TEST(FlowChartSVG, ACodeNodeAloneIsStartAndEndAroundItsBoxAndLine) {
  pugi::xml_document doc;
  // X is the node's horizontal centre here: with X=70 and W=120 the box starts at 70 - 60 = 10,
  // and the 90-wide START at 70 - 45 = 25. The box is drawn 20 high although H is 40, END sits at
  // Y + H = 100, and the trailing CR LF of Text does not reach the caption.
  const XmlNode node = Parse(doc,
                             R"x(<RT_Code Mode="210" BegPos="3" EndPos="9" Text="a;&#13;&#10;" ShowDetailCode="1"
                                 Expanded="False" X="70" Y="60" W="120" H="40" E="0"/>)x");
  const std::string svg = FlowChartSVG(node, StartupConfig());
  EXPECT_NE(svg.find("<svg width=\"140\" height=\"144\""), std::string::npos) << svg;
  EXPECT_EQ(ShapeLines(svg), (std::vector<std::string>{
                                 "rect x=25 y=20 width=90 height=20 rx=10 ry=10",
                                 "text x=70 y=35 style=text-anchor:middle font-size=8 'START'",
                                 "polyline points=70,40,70,60",
                                 "rect x=25 y=100 width=90 height=20 rx=10 ry=10",
                                 "text x=70 y=115 style=text-anchor:middle font-size=8 'END'",
                                 "rect x=10 y=60 width=120 height=20",
                                 "text x=14 y=71 width=120 height=20 style=text-anchor:left font-size=8 'a;'",
                                 "polyline points=70,80,70,100",
                             }));
}

TEST(FlowChartSVG, TheEndTerminalStandsAtTheRoundedTopPlusTheRoundedHeight) {
  pugi::xml_document doc;
  // Y and H carry halves so rounding each value can be told apart from rounding their sum. Shapes
  // 3 and 6 are END's box and the jump's caption, in the order of the first test.
  const XmlNode node = Parse(doc, R"x(<RT_JUMP Mode="1003" BegPos="3" EndPos="9" Expanded="False"
                                      X="70" Y="60.5" W="120" H="40.5" E="0"/>)x");
  const std::vector<std::string> shapes = ShapeLines(FlowChartSVG(node, StartupConfig()));
  ASSERT_GE(shapes.size(), 6u);
  EXPECT_EQ(shapes[3], "rect x=25 y=100 width=90 height=20 rx=10 ry=10");               // 60 + 40, not 101
  EXPECT_EQ(shapes[6], "text x=70 y=74 style=text-anchor:middle font-size=8 'Break'");  // 74.5
}

TEST(FlowChartSVG, ANodeTheLastDrawingDidNotLayOutEndsTheExportNamingIt) {
  struct Case {
    const char* Name;
    const char* Xml;
    const char* Named;
  } cases[] = {
      {"the top node was never drawn", R"x(<Root ID="-1" Name="Root" Expanded="True"><RT_Code Mode="210"/></Root>)x",
       "Root"},
      {"a shown child lost its size", R"x(<RT_FUNCTION Mode="1201" BegPos="0" EndPos="40" Expanded="True"
           X="70" Y="60" W="120" H="40" E="0">
           <RT_JUMP Mode="1003" BegPos="5" EndPos="9" X="70" Y="60"/></RT_FUNCTION>)x",
       "RT_JUMP at 5-9"},
  };
  // The first case lacks layout on the top node; the second lacks only W and H on a shown child. A
  // top node is named by its Name, a child by its tag and BegPos-EndPos range. Any other exception
  // type leaves the try and fails the test.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    pugi::xml_document doc;
    const XmlNode node = Parse(doc, c.Xml);
    try {
      FlowChartSVG(node, StartupConfig());
      ADD_FAILURE() << "no error";
    } catch (const NoLayoutError& error) {
      EXPECT_NE(std::string(error.what()).find(std::string("There is no chart to export: ") + c.Named),
                std::string::npos)
          << error.what();
    }
  }
}

TEST(FlowChartSVG, AMalformedLayoutValueIsAStructureError) {
  pugi::xml_document doc;
  // X holds a letter where a digit belongs, so the value cannot be parsed. That is an XmlError,
  // not the NoLayoutError thrown when attributes are absent.
  const XmlNode node = Parse(doc, R"x(<RT_JUMP Mode="1003" Expanded="False" X="7O" Y="60" W="120" H="40" E="0"/>)x");
  EXPECT_THROW(FlowChartSVG(node, StartupConfig()), XmlError);
}

TEST(NSChartSVG, ACodeNodeAloneHasStartCentredOverItsBoxAndEndBelowIt) {
  pugi::xml_document doc;
  // In the NS chart X is the box's left edge (X=10 gives rect x=10), and the box keeps its full
  // height of 40. The terminals and both connectors come first: START is centred over 10 + 60 =
  // 70, and END stands one 20 gap below the bottom at 100.
  const XmlNode node = Parse(doc, R"x(<RT_Code Mode="210" Text="a;" ShowDetailCode="1" Expanded="False"
                                      X="10" Y="60" W="120" H="40" E="0"/>)x");
  EXPECT_EQ(ShapeLines(NSChartSVG(node, StartupConfig())),
            (std::vector<std::string>{
                "rect x=25 y=20 width=90 height=20 rx=10 ry=10",
                "text x=70 y=35 style=text-anchor:middle font-size=8 'START'",
                "polyline points=70,40,70,60",
                "polyline points=70,100,70,120",
                "rect x=25 y=120 width=90 height=20 rx=10 ry=10",
                "text x=70 y=135 style=text-anchor:middle font-size=8 'END'",
                "rect x=10 y=60 width=120 height=40",
                "text x=14 y=81 width=120 height=40 style=text-anchor:left font-size=8 'a;'",
            }));
}

TEST(NSChartSVG, TheIfHeaderCentresItsCaptionWhereTheSlantedLinesMeet) {
  pugi::xml_document doc;
  // Yes and No split the header at x = 10 + 100 = 110. Shape 6 outlines the header and then draws
  // slanted lines from its top corners down to that point; the IF caption is centred on the same
  // x.
  const XmlNode node = Parse(doc, R"x(<RT_IF Mode="301" Name="if ($a)" Expanded="True"
      X="10" Y="60" W="240" H="40" E="0">
      <RT_Yes Mode="303" BegPos="-1" Expanded="False" X="10" Y="80" W="100" H="20" E="0"/>
      <RT_No Mode="305" BegPos="-1" Expanded="False" X="110" Y="80" W="140" H="20" E="0"/></RT_IF>)x");
  const std::vector<std::string> shapes = ShapeLines(NSChartSVG(node, StartupConfig()));
  ASSERT_GE(shapes.size(), 8u);
  EXPECT_EQ(shapes[6], "polyline points=10,60,250,60,250,80,10,80,10,60,110,80,250,60");
  EXPECT_EQ(shapes[7], "text x=110 y=74 style=text-anchor:middle font-size=8 'IF'");
}

}  // namespace
