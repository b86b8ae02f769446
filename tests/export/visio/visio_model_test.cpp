// The drawing object model: documents from the template, masters, shapes, cells, selection, groups.
#include "VisioModel.h"

#include <gtest/gtest.h>

#include "visio_test_page.h"

namespace {

using visio::VisioError;

class VisioModelTest : public ::testing::Test {
 protected:
  // Every test opens the template first; without it there is no stencil or active window, as the
  // second Application in the first test shows.
  void SetUp() override { app_.GetDocuments().AddEx("basflo_m.vst", 0, 4); }
  visio::Page& Page() { return app_.ActiveWindow().GetPage(); }
  // Shapes are numbered from 1, so Count() is the index of the shape added last.
  visio::Shape& Last() { return Page().GetShapes().Item(Page().GetShapes().Count()); }

  visio::Application app_;
};

// Item finds the stencil whatever the case of the name and reports it in upper case. The stencil
// holds only the Decision and Start/End masters, and the page is 8.5 by 11.
TEST_F(VisioModelTest, TheTemplateBringsItsStencilWithTheTwoMasters) {
  visio::Document& stencil = app_.GetDocuments().Item("basflo_m.vss");
  EXPECT_EQ(stencil.Name(), "BASFLO_M.VSS");
  EXPECT_EQ(stencil.GetMasters().ItemU("Decision").NameU, "Decision");
  EXPECT_EQ(stencil.GetMasters().ItemU("Start/End").NameU, "Start/End");
  EXPECT_THROW(stencil.GetMasters().ItemU("Process"), VisioError);
  EXPECT_EQ(&app_.ActiveDocument().FirstPage, &Page());
  EXPECT_EQ(Page().Width, 8.5);
  EXPECT_EQ(Page().Height, 11.0);
  EXPECT_THROW(app_.GetDocuments().Item("other.vss"), VisioError);
  visio::Application other;
  EXPECT_THROW(other.GetDocuments().AddEx("basic.vst", 0, 4), VisioError);
  EXPECT_THROW(other.ActiveWindow(), VisioError);
}

// DrawRectangle and DrawLine place a shape at its lowest x and y, while Drop centres the master's
// 1 by 0.75 on the point. So 3 minus 0.5 gives 2.5, and 7 minus 0.375 gives 6.625. Item accepts
// only indices 1 to Count().
TEST_F(VisioModelTest, ShapesAreNumberedFromOneInTheOrderTheyWereAdded) {
  Page().DrawRectangle(1, 2, 3, 4);
  Page().Drop(app_.GetDocuments().Item("BASFLO_M.VSS").GetMasters().ItemU("Decision"), 3, 7);
  Page().DrawLine(1, 1, 2, 0.5);
  EXPECT_EQ(PageShapeList(Page()), (std::vector<std::string>{"rect 2x2 at 1,2", "Decision 1x0.75 at 2.5,6.625",
                                                              "line 1x0.5 at 1,0.5"}));
  EXPECT_EQ(Page().GetShapes().Item(2).FromMaster->NameU, "Decision");
  EXPECT_THROW(Page().GetShapes().Item(0), VisioError);
  EXPECT_THROW(Page().GetShapes().Item(4), VisioError);
}

TEST_F(VisioModelTest, FormulasAreNumbersWithAFullStopAndTheCharacterSizeCarriesPoints) {
  Page().DrawRectangle(1, 2, 3, 4);
  struct Case {
    int section, row, cell;
    const char* formula;
    bool accepted;
  };
  // Section 1 row 1 cells 0 to 3 take plain numbers written with a full stop, and section 3 row 0
  // cell 7 takes a number followed by pt. Commas, units, empty text, nan and inf are refused.
  const Case cases[] = {
      {1, 1, 0, "1.25", true},  {1, 1, 1, "-0.5", true},  {1, 1, 2, "1e-05", true}, {1, 1, 3, "2", true},
      {1, 2, 2, "0", true},     {1, 3, 2, "0", true},     {3, 0, 7, "6 pt", true},  {3, 0, 7, "7.5 pt", true},
      {1, 1, 0, "1,25", false}, {1, 1, 0, "", false},     {1, 1, 0, "abc", false},  {1, 1, 2, "6 pt", false},
      {1, 1, 0, "nan", false},  {1, 1, 0, "inf", false},  {3, 0, 7, "6", false},    {3, 0, 7, "6,5 pt", false},
      {3, 0, 7, " pt", false},  {1, 1, 0, "1.5in", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.formula) + " in " + std::to_string(c.section) + "," + std::to_string(c.row) + "," +
                 std::to_string(c.cell));
    const std::vector<std::string> before = PageShapeList(Page());
    if (c.accepted) {
      EXPECT_NO_THROW(Last().CellsSRC(c.section, c.row, c.cell).SetFormulaU(c.formula));
      continue;
    }
    // A refused formula must throw a VisioError whose message quotes the formula and names the
    // full stop, and it must leave the page unchanged.
    try {
      Last().CellsSRC(c.section, c.row, c.cell).SetFormulaU(c.formula);
      ADD_FAILURE() << "accepted";
    } catch (const VisioError& e) {
      EXPECT_NE(std::string(e.what()).find("\"" + std::string(c.formula) + "\""), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("full stop"), std::string::npos) << e.what();
    }
    EXPECT_EQ(PageShapeList(Page()), before);
  }
  // The last accepted values win. Cells 0 and 1 give the centre (1.25, -0.5) and cells 2 and 3 the
  // size 1e-05 by 2, so the corner is 1.25 minus 0.000005 = 1.249995 and -0.5 minus 1 = -1.5. The
  // two zeros add noline and nofill, and 7.5 pt sets the size.
  EXPECT_EQ(PageShapeList(Page()), (std::vector<std::string>{"rect 1e-05x2 at 1.249995,-1.5 noline nofill 7.5 pt"}));
}

TEST_F(VisioModelTest, OnlyTheCellsOfPlacementPatternsAndCharacterSizeAreKept) {
  Page().DrawRectangle(1, 2, 3, 4);
  // Cells outside those patterns are refused even within an accepted section and row, such as
  // cells 4 and 6 of section 1 row 1.
  for (auto [section, row, cell] : {std::tuple{1, 1, 4}, {1, 1, 6}, {1, 2, 0}, {3, 0, 0}, {0, 1, 0}, {10, 0, 0}})
    EXPECT_THROW(Last().CellsSRC(section, row, cell), VisioError) << section << "," << row << "," << cell;
}

TEST_F(VisioModelTest, AGroupHoldsTheSelectedShapesInItsOwnCoordinatesWhereTheTopmostStood) {
  Page().DrawLine(1, 1, 2, 1);
  Page().DrawRectangle(5, 5, 6, 6);
  Page().DrawLine(2, 1, 2, 3);
  visio::Window& window = app_.ActiveWindow();
  window.DeselectAll();
  window.Select(Page().GetShapes().Item(3), 2);
  window.Select(Page().GetShapes().Item(1), 2);
  window.Select(Page().GetShapes().Item(1), 2);  // twice is once
  window.GetSelection().Group();
  EXPECT_EQ(PageShapeList(Page(), 1), (std::vector<std::string>{
                                       "rect 1x1 at 5,5", "group[2] 1x2 at 1,1 {line 1x0 at 0,0; line 0x2 at 1,0}"}));
  // Grouping empties the selection, so grouping again throws. Select refuses both a second
  // argument of 1 and a shape that is not on the page.
  EXPECT_TRUE(window.GetSelection().Selected.empty());
  EXPECT_THROW(window.GetSelection().Group(), VisioError);
  EXPECT_THROW(window.Select(Page().GetShapes().Item(1), 1), VisioError);
  visio::Shape stray(visio::Shape::Kind::Rectangle, 0, 0, 1, 1, {});
  EXPECT_THROW(window.Select(stray, 2), VisioError);
}

TEST_F(VisioModelTest, QuitClosesEveryDocument) {
  app_.Quit();
  EXPECT_TRUE(app_.GetDocuments().Items.empty());
  EXPECT_THROW(app_.ActiveDocument(), VisioError);
}

}  // namespace
