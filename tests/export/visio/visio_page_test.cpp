// The page a drawing lies on: US Letter for a chart that fits it, larger for a chart that does not.
#include "VisioPage.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "../../chart/chart_test_fixtures.h"
#include "ExportVisio.h"
#include "VisioPackage.h"
#include "visio_test_page.h"

namespace {

using visio::ShapeKind;

TEST(VisioPage, ASideIsLettersOrTheChartsWithItsLeftOrTopMarginRepeated) {
  struct Case {
    const char* name;
    QRectF box;  // one rectangle, in layout units
    double width, height;
  } cases[] = {
      {"a chart that fits Letter", {10, 20, 500, 600}, 8.5, 11},
      {"a chart that just fits Letter", {10, 20, 840, 820}, 8.5, 11},
      {"a wide chart", {10, 20, 1000, 600}, 10.2, 11},
      {"a tall chart", {10, 20, 500, 2000}, 8.5, 2.6 + 20.4},
      {"a chart reaching left of the page adds no margin", {-50, 20, 1000, 600}, 9.5, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const visio::PagePlacement page = visio::PlaceOnPage({{.Kind = ShapeKind::Rectangle, .Box = c.box}});
    EXPECT_DOUBLE_EQ(page.Width, c.width);
    EXPECT_DOUBLE_EQ(page.Height, c.height);
  }
  EXPECT_EQ(visio::PlaceOnPage({}).Height, 11);  // nothing drawn
}

TEST(VisioPage, OnLetterTheLayoutOriginLies8Point4InchesAboveTheLowerEdge) {
  const visio::PagePlacement letter;
  EXPECT_EQ(letter.Y(0), 8.4);
  EXPECT_EQ(letter.Y(840), 8.4 - 840.0 / 100);
  EXPECT_EQ(letter.X(250), 2.5);
}

// The page size cells of a drawing's package.
std::pair<double, double> PageSize(const visio::Drawing& drawing) {
  for (const auto& [name, bytes] : visio::VsdxParts(drawing)) {
    if (name != "visio/pages/pages.xml") continue;
    pugi::xml_document doc;
    doc.load_string(bytes.c_str());
    const pugi::xml_node sheet = doc.child("Pages").child("Page").child("PageSheet");
    return {sheet.find_child_by_attribute("Cell", "N", "PageWidth").attribute("V").as_double(),
            sheet.find_child_by_attribute("Cell", "N", "PageHeight").attribute("V").as_double()};
  }
  return {0, 0};
}

TEST(VisioPage, ATallChartsLowestShapeStaysOnItsGrownPage) {
  visio::Drawing drawing{StartupChartConfig()};
  AddVisioTerminal(drawing, "START", 70, 20);
  AddVisioPolyline(drawing, {{70, 40}, {70, 3000}});
  AddVisioArrowHead(drawing, true, 70, 3000);
  AddVisioTerminal(drawing, "END", 70, 3000);
  EXPECT_EQ(PageSize(drawing), std::pair(8.5, 2.6 + 30.4));
  // START's top is 2.6 inches below the page's top; below END is the margin above START.
  EXPECT_EQ(PageShapeList(drawing),
            (std::vector<std::string>{"Start/End 0.6x0.2 at 0.4,30 6 pt \"START\"", "group[2] 0.03x29.63 at 0.685,0.37",
                                      "Start/End 0.6x0.2 at 0.4,0.2 6 pt \"END\""}));
}

}  // namespace
