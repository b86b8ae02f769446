// The flowchart writer: the figures of the walk as Visio shapes, and the whole export.
#include "VisioFlowChart.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>

#include "../../PackageCheck.h"
#include "../../TestFiles.h"
#include "../../chart/chart_test_fixtures.h"
#include "../../chart/flow_test_xml.h"
#include "ExportLayout.h"
#include "FlowChart.h"
#include "MessageSeam.h"
#include "SysVars.h"
#include "VisioPackage.h"
#include "visio_test_page.h"

namespace {

using namespace flowxml;
using Lines = std::vector<std::string>;

// The shapes WriteFlowNodeVisio emits for the node at path of xml, drawn first as the window does.
Lines FlowShapes(const std::string& xml, const char* path = "", uint8_t language = 3, const char* collapse = nullptr,
                 int depth = 0) {
  pugi::xml_document doc;
  XmlNode top = ParseChartXml(doc, xml);
  if (collapse) SetAttr(NodeAtPath(top, collapse), "Expanded", "False");
  TKxConfig config = StartupChartConfig();
  config.Language = language;
  XmlNode node = NodeAtPath(top, path);
  QImage image;
  DrawXmlFlowChart(node, image, config);
  visio::Drawing drawing{config};
  WriteFlowNodeVisio(drawing, node);
  return PageShapeList(drawing, depth);
}

TEST(VisioFlowChart, ACodeNodeIsItsCaptionBoxOrItsStatementTextAndTheLineBelow) {
  // At the start-up sizes the node's axis is at x 70, its top at y 60 (page 1, 7.8 with y up).
  EXPECT_EQ(FlowShapes(kBox), (Lines{"rect 1.2x0.2 at 0.1,7.6 6 pt \"Code\"", "group[1] 0x0.2 at 0.7,7.4"}));
  const Lines detail = FlowShapes(Code("a = 1;"));
  ASSERT_EQ(detail.size(), 2u);
  EXPECT_TRUE(detail[0].starts_with("rect ")) << detail[0];
  EXPECT_TRUE(detail[0].ends_with(" 6 pt \"\na = 1;\"")) << detail[0];
}

TEST(VisioFlowChart, AnIfWithoutElseHasItsBypassAsOneGroupWithItsArrowHead) {
  const Lines shapes = FlowShapes(If(kBox, ""), "", 3, nullptr, 1);
  ASSERT_EQ(shapes.size(), 6u);
  EXPECT_EQ(shapes[0], "Decision 1.2x0.4 at 0.1,7.4 6 pt \"(a)\"");
  // Five points, four line shapes, grouped with the arrow's triangle and axis.
  EXPECT_EQ(shapes[2], "group[2] 0.715x1 at 0.7,6.6 {group[4] 0.7x1 at 0,0; group[4] 0.03x0.06 at 0.685,0.57}");
}

TEST(VisioFlowChart, ACollapsedCaseItemIsARectangleWithTwoInnerLines) {
  const Lines shapes = FlowShapes(Function(Switch(Item(kBox) + Item(kBox))), "", 3, "0/0");
  const auto box = std::find_if(shapes.begin(), shapes.end(), [](auto& l) { return l.ends_with("\"... ...\""); });
  ASSERT_LT(box + 2, shapes.end());
  EXPECT_EQ(*box, "rect 1.2x0.2 at 0.1,6.8 6 pt \"... ...\"");
  EXPECT_EQ(*(box + 1), "line 0x0.2 at 0.15,6.8");
  EXPECT_EQ(*(box + 2), "line 0x0.2 at 1.25,6.8");
}

TEST(VisioFlowChart, OnlyACOrCppSwitchDrawsTheFallThroughIntoTheNextColumn) {
  const std::string xml = Function(Switch(Item(kBox) + Item(kBox)));
  const Lines php = FlowShapes(xml, "", 3, nullptr, 1);
  Lines c = FlowShapes(xml, "", 2, nullptr, 1);
  ASSERT_EQ(c.size(), php.size() + 1);
  // PHP: the first column's line down to the join, with the arrow at its foot.
  EXPECT_EQ(php[3], "group[2] 0.03x0.26 at 0.685,6.4 {group[1] 0x0.2 at 0.015,0; group[4] 0.03x0.06 at 0,0.2}");
  // C: instead the path from its foot into the second column, which it enters from the left.
  EXPECT_EQ(c[3], "group[2] 0.815x0.6 at 0.685,6.6 {group[3] 0.8x0.6 at 0.015,0; group[4] 0.03x0.06 at 0,0}");
  EXPECT_EQ(c[6], "group[1] 0.6x0 at 1.5,7.2 {line 0.6x0 at 0,0}");
  c.erase(c.begin() + 6);
  c[3] = php[3];
  EXPECT_EQ(c, php);
}

class VisioFlowExport : public ::testing::Test {
 protected:
  ScratchDir dir_;
  platform::MessageRecorder messages_;
};

TEST_F(VisioFlowExport, WritesStartAndEndAroundTheChartThenReportsSuccess) {
  pugi::xml_document doc;
  XmlNode node = ParseChartXml(doc, kBox);
  QImage image;
  DrawXmlFlowChart(node, image, StartupChartConfig());
  const std::string file = dir_.File("chart.vsdx");
  ExportFlowChartToVisio(node, file, StartupChartConfig());
  ExpectPackagePasses(file);
  EXPECT_EQ(PageShapeList(ReadZipPart(ReadBytes(file), "visio/pages/page1.xml")),
            (Lines{"Start/End 0.6x0.2 at 0.4,8 6 pt \"START\"", "group[1] 0x0.2 at 0.7,7.8",
                   "Start/End 0.6x0.2 at 0.4,7.2 6 pt \"END\"", "rect 1.2x0.2 at 0.1,7.6 6 pt \"Code\"",
                   "group[1] 0x0.2 at 0.7,7.4"}));
  EXPECT_EQ(messages_.Texts(), (std::vector<std::string>{"\r   ---   Export VISIO successfully!   ---   \r"}));
}

TEST_F(VisioFlowExport, ANodeWithoutLayoutWritesNothingAndReportsNoSuccess) {
  pugi::xml_document doc;
  XmlNode node = ParseChartXml(doc, Function(kBox));
  const std::string file = dir_.File("chart.vsdx");
  WriteBytes(file, "old");
  EXPECT_THROW(ExportFlowChartToVisio(node, file, StartupChartConfig()), NoLayoutError);
  EXPECT_EQ(ReadBytes(file), "old");
  EXPECT_TRUE(messages_.Texts().empty());
}

}  // namespace
