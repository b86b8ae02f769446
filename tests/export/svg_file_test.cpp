// The SVG element writers: shapes, their numbers and their attribute order.
#include "SvgFile.h"

#include <gtest/gtest.h>

#include <functional>

#include "Settings.h"
#include "svg_shapes.h"

namespace {

// Every expected coordinate below is worked from these start-up sizes. Only BaseHeight is varied,
// to test the rounding of the terminal radius and the text size.
TKxConfig Defaults(int32_t baseHeight = 20) {
  TKxConfig config = StartupConfig();  // BaseWidth 60, BaseHeight 20, SpaceHorz 10, SpaceVert 20, Scale 1
  config.BaseHeight = baseHeight;
  return config;
}

// A node with the layout attributes an SVG file's root is sized from.
XmlNode TopNode(pugi::xml_document& doc, const char* e, const char* w, const char* h) {
  // SvgFile reads E, W and H from this node to size its root, as the root-size tests below check.
  XmlNode top = doc.append_child("RT_Code");
  SetAttr(top, "E", e);
  SetAttr(top, "W", w);
  SetAttr(top, "H", h);
  return top;
}

// The shapes one writer call adds to an empty file.
std::vector<std::string> ShapesOf(const TKxConfig& config, const std::function<void(SvgFile&)>& write) {
  // Each call gets a fresh document and SvgFile sized from a fixed 120 by 40 top node, so only the
  // writer's own shapes come back. Checking StrokesAreUniform here makes every case also check the
  // attributes ShapeLines drops.
  pugi::xml_document doc;
  SvgFile svg(TopNode(doc, "0", "120", "40"), config);
  write(svg);
  const std::string bytes = svg.Bytes();
  EXPECT_TRUE(StrokesAreUniform(bytes));
  return ShapeLines(bytes);
}

// Holds one writer call, the settings it runs under and the shape lines it must yield, with Name
// as the failure label.
struct WriterCase {
  const char* Name;
  TKxConfig Config;
  std::function<void(SvgFile&)> Write;
  std::vector<std::string> Shapes;
};

TEST(SvgFile, ElementWritersPlaceTheirShapesRoundingHalvesToEven) {
  const WriterCase cases[] = {
      {"arrow down at (100, 50): 98.5 and 101.5 go to 98 and 102",
       Defaults(),
       [](SvgFile& svg) { svg.AddSVGArrowHead(true, 100, 50); },
       {"polyline points=100,53,98,47,102,47,100,53,100,47"}},
      {"arrow up",
       Defaults(),
       [](SvgFile& svg) { svg.AddSVGArrowHead(false, 100, 50); },
       {"polyline points=100,47,98,53,102,53,100,47,100,53"}},
      {"terminal at the defaults: 90 wide, radius 10, label 15 below the top",
       Defaults(),
       [](SvgFile& svg) { svg.AddSVGTerminal("START", 70, 20); },
       {"rect x=25 y=20 width=90 height=20 rx=10 ry=10",
        "text x=70 y=35 style=text-anchor:middle font-size=8 'START'"}},
      {"terminal with BaseHeight 25: radius 12.5 goes to 12",
       Defaults(25),
       [](SvgFile& svg) { svg.AddSVGTerminal("END", 70, 20); },
       {"rect x=25 y=20 width=90 height=25 rx=12 ry=12", "text x=70 y=39 style=text-anchor:middle font-size=10 'END'"}},
      {"code box at Y 60 of height 60: baselines 83, 91, 99",
       Defaults(),
       [](SvgFile& svg) { svg.AddSVGCodeBox("a;\r\n\r\nc;\r\n", 70, 60, 130.5, 60); },
       {"rect x=10 y=60 width=130 height=60",
        "text x=14 y=83 width=130.5 height=60 style=text-anchor:left font-size=8 'a;'",
        "text x=14 y=91 width=130.5 height=60 style=text-anchor:left font-size=8",
        "text x=14 y=99 width=130.5 height=60 style=text-anchor:left font-size=8 'c;'"}},
      {"decision: vertices from the top going right",
       Defaults(),
       [](SvgFile& svg) { svg.AddSVGDecision("(a)", 70, 60); },
       {"polygon points=70,60, 130,80, 70,100, 10,80", "text x=70 y=84 style=text-anchor:middle font-size=8 '(a)'"}},
      {"box with inner lines: a collapsed case item",
       Defaults(),
       [](SvgFile& svg) { svg.AddSVGBox("... ...", true, 70, 60); },
       {"rect x=10 y=60 width=120 height=20", "text x=70 y=74 style=text-anchor:middle font-size=8 '... ...'",
        "polyline points=15,60,15,80", "polyline points=125,60,125,80"}},
      {"collapsed catch: one inner line 5 right of its left edge, the notch inside",
       Defaults(),
       [](SvgFile& svg) { svg.AddSVGTryShape("CATCH", true, 1, 70, 60); },
       {"polyline points=10,60,110,60,100,70,110,80,10,80,10,60",
        "text x=65 y=74 style=text-anchor:middle font-size=8 'CATCH'", "polyline points=15,60,15,80",
        "polyline points=70,80,70,100"}},
      {"NS label 0.2 BH below the middle of its rectangle",
       Defaults(),
       [](SvgFile& svg) { svg.AddNSLabel("IF", 10, 60, 240, 20); },
       {"text x=130 y=74 style=text-anchor:middle font-size=8 'IF'"}},
  };
  // All cases share one assertion, so SCOPED_TRACE tags any failure with the case name.
  for (const WriterCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ShapesOf(c.Config, c.Write), c.Shapes);
  }
}

// A zero product is replaced, not kept. BaseWidth 0 makes BW 50 while BH stays 20 from BaseHeight
// 20. Zeroing BaseHeight, SpaceHorz and SpaceVert then gives BH 30, SH 20 and SV 20.
TEST(SvgFile, SizesReplaceAZeroProductByTheExportersOwnSubstitutes) {
  TKxConfig config = Defaults();
  config.BaseWidth = 0;
  const ScaledSizes sizes = ComputeSvgSizes(config);
  EXPECT_EQ(sizes.BW, 50.0f);
  EXPECT_EQ(sizes.BH, 20.0f);
  config.BaseHeight = config.SpaceHorz = config.SpaceVert = 0;
  const ScaledSizes substitutes = ComputeSvgSizes(config);
  EXPECT_EQ(substitutes.BH, 30.0f);
  EXPECT_EQ(substitutes.SH, 20.0f);
  EXPECT_EQ(substitutes.SV, 20.0f);
}

TEST(SvgFile, TheFileIsDeclaredUtf8AndItsRootIsSizedFromTheTopNode) {
  pugi::xml_document doc;
  TKxConfig config = Defaults();
  config.Scale = 1.25f;  // SH 12.5, BH 25, SV 25
  SvgFile svg(TopNode(doc, "10", "252.5", "40"), config);
  svg.AddSVGArrowHead(true, 0, 0);
  // The expected prefix pins the UTF-8 declaration, the root's width and height from the top node
  // at Scale 1.25, and the namespace repeated on the first shape. Only the prefix is compared, so
  // the arrow's own attributes don't matter.
  const std::string expected =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg width=\"287.5\" height=\"169\" "
      "xmlns=\"http://www.w3.org/2000/svg\">\n<polyline xmlns=\"http://www.w3.org/2000/svg\"";
  EXPECT_EQ(svg.Bytes().substr(0, expected.size()), expected);
}

TEST(SvgFile, TheRootHeightSumsTheSinglePrecisionSizesInDouble) {
  pugi::xml_document doc;
  TKxConfig config = Defaults();
  config.Scale = 0.8f;
  config.SpaceVert = 13;  // BH 16, SV 10.4000005722046: 3 SV in single precision would give 105.600001335144
  SvgFile svg(TopNode(doc, "0", "120", "38.4000005722046"), config);
  pugi::xml_document written;
  ASSERT_TRUE(written.load_string(svg.Bytes().c_str()));
  // The height is compared as the text read back, so every digit counts. The float sizes are
  // widened to double before summing, so the total differs from the single-precision figure noted
  // beside SpaceVert.
  EXPECT_STREQ(written.child("svg").attribute("height").value(), "105.600002288818");
}

}  // namespace
