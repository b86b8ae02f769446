/*
 * Tests the chart hit test and selection frame on small hand-written layout XML loaded with
 * pugixml. NodeAtChartPoint takes a top node, whether the chart is a flowchart, the layout sizes
 * the drawing used and a point, and answers the path of child indices from the top node to the
 * deepest node under the point, or nothing when no child holds it. The flowchart reads X as a
 * box's axis, widened by BW and the extent E, while the NS chart reads X, Y, W and H as a plain
 * rectangle. SelectionFrame gives the whole-pixel rectangle drawn around a picked node.
 */
#include "ChartHitTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Flowchart layout at the defaults (BW 60, BH 20, SH 10, SV 20): a function holding an if whose
// yes branch holds one code box; the no branch is empty.
constexpr const char* kFlowChart = R"(<Root>
  <RT_FUNCTION Mode="1201" BegPos="0" EndPos="99" Expanded="True" X="70" Y="60" W="130" H="120" E="0">
    <RT_IF Mode="301" BegPos="10" EndPos="50" Expanded="True" X="70" Y="60" W="130" H="120" E="0">
      <RT_Yes Mode="303" BegPos="20" EndPos="40" Expanded="True" X="70" Y="120" W="120" H="40" E="0">
        <RT_Code Mode="210" BegPos="20" EndPos="40" Expanded="False" X="70" Y="120" W="120" H="40" E="0"/>
      </RT_Yes>
      <RT_No Mode="305" BegPos="-1" EndPos="-1" Expanded="False" X="200" Y="120" W="-1" H="-1" E="0"/>
    </RT_IF>
  </RT_FUNCTION>
</Root>)";

// Scale 1 with BW 60, BH 20, SH 10 and SV 20, the sizes named in the comment above.
ChartLayoutResult Defaults() { return {1.0f, 60, 20, 10, 20, 140, 160}; }

struct HitRow {
  const char* Name;
  int X, Y;
  // The path of child indices from the top node; nullopt when the point hits no child.
  std::optional<std::vector<int>> Expected;
};

TEST(ChartHitTest, FindsTheDeepestShownNodeOfAFlowchart) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(kFlowChart));
  const XmlNode function = doc.child("Root").child("RT_FUNCTION");
  // The code box hangs on axis X 70 with BW 60, so it spans x 10 to 130 and y 120 to 160; both
  // edges count as hits. The path {0, 0, 0} is the if, its yes branch, then the code box.
  const HitRow rows[] = {
      {"code box centre", 70, 140, std::vector<int>{0, 0, 0}},
      {"left edge counts as inside", 10, 140, std::vector<int>{0, 0, 0}},
      {"right edge counts as inside", 130, 160, std::vector<int>{0, 0, 0}},
      {"if's diamond above the branch", 70, 80, std::vector<int>{0}},
      {"beside every child", 145, 70, std::nullopt},
      {"below every child", 70, 185, std::nullopt},
  };
  for (const HitRow& row : rows) {
    SCOPED_TRACE(row.Name);
    EXPECT_EQ(NodeAtChartPoint(function, true, Defaults(), row.X, row.Y), row.Expected);
  }
}

TEST(ChartHitTest, CollapsedOrChildlessTopAnswersWherever) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(kFlowChart));
  XmlNode function = doc.child("Root").child("RT_FUNCTION");
  const XmlNode code = function.first_child().first_child().first_child();
  // A node without children answers the empty path, even for a point far outside every box; so
  // does a collapsed function.
  EXPECT_EQ(NodeAtChartPoint(code, true, Defaults(), 1000, 1000), std::vector<int>{});
  SetAttr(function, "Expanded", "False");
  EXPECT_EQ(NodeAtChartPoint(function, true, Defaults(), 1000, 1000), std::vector<int>{});
}

TEST(ChartHitTest, CollapsedChildAnswersForItsWholeBox) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(kFlowChart));
  XmlNode function = doc.child("Root").child("RT_FUNCTION");
  SetAttr(function.first_child(), "Expanded", "False");
  // The collapsed if is not searched inside, so the code box's centre lands on the if itself.
  EXPECT_EQ(NodeAtChartPoint(function, true, Defaults(), 70, 140), std::vector<int>{0});
}

TEST(ChartHitTest, UsesTheSizesTheDrawingReallyUsed) {
  // A chart shrunk to half: BW is 30, not the configured 60. The box of the code node runs from
  // x 5 to 65; with BW 60 it would seem to run from -25 to 35.
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(R"(<Root><RT_FUNCTION Mode="1201" Expanded="True" X="35" Y="30" W="60" H="20" E="0">
      <RT_Code Mode="210" Expanded="False" X="35" Y="30" W="60" H="20" E="0"/></RT_FUNCTION></Root>)"));
  // Every size is half of Defaults: BW 30, BH 10, SH 5, SV 10.
  const ChartLayoutResult shrunk{0.5f, 30, 10, 5, 10, 70, 80};
  const XmlNode function = doc.child("Root").child("RT_FUNCTION");
  EXPECT_EQ(NodeAtChartPoint(function, true, shrunk, 60, 40), std::vector<int>{0});
  EXPECT_EQ(NodeAtChartPoint(function, true, shrunk, 2, 40), std::nullopt);
}

// With E 10 the box's left edge is 80 - 60 - 10 = 10, so x 10 hits the for and x 9 misses.
TEST(ChartHitTest, ExtentLeftOfTheBoxBelongsToTheNode) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(R"(<Root><RT_FUNCTION Mode="1201" Expanded="True" X="80" Y="60" W="130" H="120" E="10">
      <RT_FOR Mode="501" Expanded="False" X="80" Y="60" W="130" H="120" E="10"/></RT_FUNCTION></Root>)"));
  const XmlNode function = doc.child("Root").child("RT_FUNCTION");
  EXPECT_EQ(NodeAtChartPoint(function, true, Defaults(), 10, 100), std::vector<int>{0});
  EXPECT_EQ(NodeAtChartPoint(function, true, Defaults(), 9, 100), std::nullopt);
}

// Passing false picks the NS chart: the code row spans x 10 to 130 and y 60 to 80, the jump row y
// 80 to 100.
TEST(ChartHitTest, NSChartRectanglesAreTheirOwnAttributes) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(R"(<Root><RT_FUNCTION Mode="1201" Expanded="True" X="10" Y="60" W="120" H="40" E="0">
      <RT_Code Mode="210" Expanded="False" X="10" Y="60" W="120" H="20" E="0"/>
      <RT_JUMP Mode="1005" Expanded="False" X="10" Y="80" W="120" H="20" E="0"/></RT_FUNCTION></Root>)"));
  const XmlNode function = doc.child("Root").child("RT_FUNCTION");
  // The top-left corner is inside.
  EXPECT_EQ(NodeAtChartPoint(function, false, Defaults(), 10, 60), std::vector<int>{0});
  // The shared edge belongs to the first child that holds it.
  EXPECT_EQ(NodeAtChartPoint(function, false, Defaults(), 130, 80), std::vector<int>{0});
  // One pixel below the shared edge lies in the second row only.
  EXPECT_EQ(NodeAtChartPoint(function, false, Defaults(), 130, 81), std::vector<int>{1});
  // One pixel right of x 130 is outside both rows.
  EXPECT_EQ(NodeAtChartPoint(function, false, Defaults(), 131, 81), std::nullopt);
}

TEST(ChartHitTest, ChildWithoutLayoutIsAnError) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(R"(<Root><RT_FUNCTION Mode="1201" Expanded="True" X="10" Y="60" W="120" H="40">
      <RT_Code Mode="210" BegPos="3" EndPos="9" Expanded="False" X="10" Y="60" H="20"/></RT_FUNCTION></Root>)"));
  // The code child has no W, so the hit test throws XmlError.
  EXPECT_THROW(NodeAtChartPoint(doc.child("Root").child("RT_FUNCTION"), false, Defaults(), 20, 70), XmlError);
}

struct FrameRow {
  const char* Name;
  bool FlowChart;
  ChartLayoutResult Layout;
  const char* Node;
  // Left, Top, Right and Bottom in whole pixels.
  ChartFrame Expected;
};

TEST(ChartHitTest, SelectionFrame) {
  // Flowchart rows: left is X - BW - E less half of SH, right is X - BW + W plus half of SH, and
  // the box's Y to Y + H is raised by half of SV. First row: 10 - 5 = 5, 130 + 5 = 135, 60 - 10 =
  // 50, 100 - 10 = 90. With SH 15 the halves give 2.5 and 137.5, which round to the even 2 and
  // 138. NS rows keep the rectangle and take each edge's whole part: 11.5 gives 11, 131.5 gives
  // 131, 80.75 gives 80.
  const FrameRow rows[] = {
      {"flowchart: half a gap around, raised half a gap",
       true,
       Defaults(),
       R"(<n X="70" Y="60" W="120" H="40" E="0"/>)",
       {5, 50, 135, 90}},
      {"flowchart extent to the left",
       true,
       Defaults(),
       R"(<n X="80" Y="60" W="130" H="120" E="10"/>)",
       {5, 50, 155, 170}},
      {"halves go to the even neighbour",
       true,
       {1.0f, 60, 20, 15, 20, 0, 0},
       R"(<n X="70" Y="60" W="120" H="40" E="0"/>)",
       {2, 50, 138, 90}},
      {"shrunk drawing",
       true,
       {0.5f, 30, 10, 5, 10, 0, 0},
       R"(<n X="35" Y="30" W="60" H="20" E="0"/>)",
       {2, 25, 68, 45}},
      {"NS chart: the node's rectangle",
       false,
       Defaults(),
       R"(<n X="10" Y="60" W="120.5" H="20" E="0"/>)",
       {10, 60, 130, 80}},
      {"NS chart between pixels: from its left and top lines' pixels to its right and bottom lines'",
       false,
       Defaults(),
       R"(<n X="11.5" Y="60.5" W="120" H="20.25" E="0"/>)",
       {11, 60, 131, 80}},
  };
  for (const FrameRow& row : rows) {
    SCOPED_TRACE(row.Name);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(row.Node));
    // doc.first_child() is the single n element of the row.
    const ChartFrame frame = SelectionFrame(doc.first_child(), row.FlowChart, row.Layout);
    EXPECT_EQ(frame.Left, row.Expected.Left);
    EXPECT_EQ(frame.Top, row.Expected.Top);
    EXPECT_EQ(frame.Right, row.Expected.Right);
    EXPECT_EQ(frame.Bottom, row.Expected.Bottom);
  }
}

}  // namespace
