// The shape routines: page coordinates, sizes, lines as groups, arrow heads grouped with their line.
#include "ExportVisio.h"

#include <gtest/gtest.h>

#include "../../chart/chart_test_fixtures.h"
#include "ExportFile.h"
#include "visio_test_page.h"

namespace {

// Each test gets a fresh Drawing from the start-up chart settings, so each starts with its own
// page.
class ExportVisioTest : public ::testing::Test {
 protected:
  visio::Drawing drawing_{StartupChartConfig()};
};

TEST_F(ExportVisioTest, ALineOfKPointsIsOneGroupOfKMinusOneLineShapes) {
  // With that mapping, (300, 740) lands at page 3, 1. The five points span 1 to 3 across and 0 to
  // 1 up, hence a 2x1 group whose four lines are placed relative to its corner.
  AddVisioPolyline(drawing_, {{100, 840}, {200, 840}});
  AddVisioPolyline(drawing_, {{100, 840}, {100, 740}, {300, 740}, {300, 840}, {200, 840}});
  // Layout y 840 is the page's y 0; x 100 is 1 inch.
  EXPECT_EQ(PageShapeList(drawing_, 1),
            (std::vector<std::string>{
                "group[1] 1x0 at 1,0 {line 1x0 at 0,0}",
                "group[4] 2x1 at 1,0 {line 0x1 at 0,0; line 2x0 at 0,1; line 0x1 at 2,0; line 1x0 at 1,0}"}));
  // One point makes no line, so AddVisioPolyline throws.
  EXPECT_THROW(AddVisioPolyline(drawing_, {{1, 2}}), ExportError);
}

// The triangle is 0.03 by 0.06 inches. The first head joins the line's group, and the second head
// joins that newer group, which gives the nesting in the expected line.
TEST_F(ExportVisioTest, AnArrowHeadIsAFixedTriangleGroupedWithTheLineBeforeIt) {
  AddVisioPolyline(drawing_, {{100, 0}, {100, 100}});
  AddVisioArrowHead(drawing_, true, 100, 50);
  AddVisioArrowHead(drawing_, false, 300, 50);  // grouped with the group made just before
  EXPECT_EQ(PageShapeList(drawing_, 2),
            (std::vector<std::string>{
                "group[2] 2.03x1 at 0.985,7.4 {group[2] 0.03x1 at 0,0 {group[1] 0x1 at 0.015,0; group[4] 0.03x0.06 at "
                "0,0.47}; "
                "group[4] 0.03x0.06 at 2,0.47 {line 0.015x0.06 at 0,0; line 0.03x0 at 0,0; line 0.015x0.06 at 0.015,0; "
                "line 0x0.06 at 0.015,0}}"}));
}

TEST_F(ExportVisioTest, DecisionsTerminalsAndTextsTakeTheirSizesFromTheSettings) {
  AddVisioDecision(drawing_, "(a)", 100, 0);
  AddVisioTerminal(drawing_, "START", 100, 0);
  AddVisioProcessBox(drawing_, "... ...", true, 100, 100, 120, 40);
  AddVisioLabel(drawing_, "for i", 0, 200, 50, 20);
  EXPECT_EQ(
      PageShapeList(drawing_),
      (std::vector<std::string>{"Decision 1.2x0.4 at 0.4,8 6 pt \"(a)\"", "Start/End 0.6x0.2 at 0.7,8.2 6 pt \"START\"",
                                "rect 1.2x0.2 at 0.4,7.2 6 pt \"... ...\"", "line 0x0.2 at 0.45,7.2",
                                "line 0x0.2 at 1.55,7.2", "rect 0.5x0.2 at 0,6.2 noline nofill 6 pt \"for i\""}));
}

TEST(ExportVisio, TheCharacterSizeIsSevenTenthsOfTheScaledFontRoundedHalfToEvenAndAtLeastOnePoint) {
  struct Case {
    int fontSize;
    float scale;
    const char* size;
  };
  // The point size is 0.7 times FontSize times Scale, rounded half to even, with 1 as the floor.
  // For example, 9 gives 6.3 then 6; 9 at 1.25 gives 7.875 then 8; 5 gives 3.5 then 4; 15 gives
  // 10.5 then 10. Both tiny cases round to 0 and are raised to 1.
  for (const Case& c : {Case{9, 1.0f, "6 pt"},
                        {9, 1.25f, "8 pt"},
                        {5, 1.0f, "4 pt"},
                        {15, 1.0f, "10 pt"},
                        {2, 0.25f, "1 pt"},
                        {9, 0.05f, "1 pt"}}) {
    TKxConfig config = StartupChartConfig();
    config.FontSize = uint8_t(c.fontSize);
    config.Scale = c.scale;
    visio::Drawing drawing{config};
    SetLastShapeText(drawing, "nothing to hold it");  // an empty page takes no text
    AddVisioNoFillBox(drawing, "x", 0, 0, 100, 100);
    EXPECT_EQ(PageShapeList(drawing),
              (std::vector<std::string>{"rect 1x1 at 0,7.4 nofill " + std::string(c.size) + " \"x\""}));
  }
}

// Each try shape is an outline carrying the text plus a one-line connector under it. The collapsed
// CATCH also gets an inner line at 0.45 and a narrower outline made of five segments.
TEST_F(ExportVisioTest, TryShapesAreOutlinesHoldingTheirTextAndAConnectorBelow) {
  AddVisioTryShape(drawing_, "TRY", false, 100, 0, 0);
  AddVisioTryShape(drawing_, "CATCH", true, 100, 100, 1);
  AddVisioTryShape(drawing_, "TRY END", false, 100, 200, 2);
  EXPECT_EQ(PageShapeList(drawing_),
            (std::vector<std::string>{"group[4] 1.2x0.2 at 0.4,8.2 6 pt \"TRY\"", "group[1] 0x0.2 at 1,8",
                                      "group[5] 1x0.2 at 0.4,7.2 6 pt \"CATCH\"", "group[1] 0x0.2 at 0.45,7.2",
                                      "group[1] 0x0.2 at 1,7", "group[4] 1.2x0.2 at 0.4,6.2 6 pt \"TRY END\"",
                                      "group[1] 0x0.2 at 1,6"}));
}

}  // namespace
