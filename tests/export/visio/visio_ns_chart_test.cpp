// The NS chart writer: the elements of the walk as Visio shapes, GetNodeWHE, and the whole export.
#include "VisioNSChart.h"

#include <gtest/gtest.h>

#include <QImage>

#include <tuple>

#include "../../PackageCheck.h"
#include "../../TestFiles.h"
#include "../../chart/chart_test_fixtures.h"
#include "../../chart/flow_test_xml.h"
#include "MessageSeam.h"
#include "NSChart.h"
#include "visio_test_page.h"

namespace {

using namespace flowxml;
using Lines = std::vector<std::string>;

// Lays the node at path out as the window does, then hands it to WriteNSNodeVisio.
Lines NSShapes(const std::string& xml, const char* path = "", const char* collapse = nullptr) {
  pugi::xml_document doc;
  XmlNode top = ParseChartXml(doc, xml);
  if (collapse) SetAttr(NodeAtPath(top, collapse), "Expanded", "False");
  XmlNode node = NodeAtPath(top, path);
  QImage image;
  DrawXmlNSChart(node, image, StartupChartConfig());
  visio::Drawing drawing{StartupChartConfig()};
  WriteNSNodeVisio(drawing, node);
  return PageShapeList(drawing);
}

TEST(VisioNSChart, ACollapsedLoopIsOneBoxWithItsCaption) {
  EXPECT_EQ(NSShapes(Function(Node("RT_WHILE", 601, "(w)", 0, Body(kBox))), "", "0"),
            (Lines{"rect 1.2x0.2 at 0.1,7.6 nofill 6 pt \"WHILE\""}));
}

TEST(VisioNSChart, ASwitchHeaderIsItsOutlineTwoDiagonalsAndTheCaptionWithTheName) {
  const Lines shapes = NSShapes(Switch(Item(kBox) + Item(kBox)));
  ASSERT_GE(shapes.size(), 4u);
  EXPECT_EQ(Lines(shapes.begin(), shapes.begin() + 4),
            (Lines{"group[4] 2.4x0.2 at 0.1,7.6", "group[1] 0.2x0.2 at 0.1,7.6", "group[1] 0.2x0.2 at 2.3,7.6",
                   "rect 2.4x0.2 at 0.1,7.6 noline nofill 6 pt \"SWITCH (x)\""}));
}

TEST(VisioNSChart, AnIfWhoseYesBranchHasNoWidthSaysSoAndDrawsItsHeaderWithWidthZero) {
  pugi::xml_document doc;
  XmlNode node = ParseChartXml(doc, If(kBox, kBox));
  QImage image;
  DrawXmlNSChart(node, image, StartupChartConfig());
  RemoveAttr(ChildAt(node, 0), "W");
  visio::Drawing drawing{StartupChartConfig()};
  platform::MessageRecorder messages;
  // The walk goes on to the yes branch itself, whose missing width ends it.
  EXPECT_THROW(WriteNSNodeVisio(drawing, node), XmlError);
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Export to Visio Error when GetNodeWHE !\rRT_Yes"}));
  // The triangle's lower point is the header's lower left corner; the caption has no width.
  EXPECT_EQ(PageShapeList(drawing, 1),
            (Lines{"group[6] 2.4x0.2 at 0.1,7.6 {line 2.4x0 at 0,0.2; line 0x0.2 at 2.4,0; line 2.4x0 at 0,0; "
                   "line 0x0.2 at 0,0; line 0x0.2 at 0,0; line 2.4x0.2 at 0,0}",
                   "rect 0x0.2 at 0.1,7.6 noline nofill 6 pt \"IF\""}));
}

TEST(VisioNSChart, GetNodeWHEReadsWholeNumbersHalvesToEven) {
  pugi::xml_document doc;
  XmlNode node = ParseChartXml(doc, R"(<RT_Code W="12.5" H="13.5" E="0"/>)");
  NodeWHE whe{1, 2, 3};
  GetNodeWHE(node, whe);
  EXPECT_EQ(std::tuple(whe.W, whe.H, whe.E), std::tuple(12, 14, 0));
}

TEST(VisioNSChartExport, ABreakAloneIsBetweenStartAndEndWithTheirLines) {
  ScratchDir dir;
  platform::MessageRecorder messages;
  pugi::xml_document doc;
  XmlNode node = ParseChartXml(doc, R"(<RT_JUMP Mode="1003" Name="break" BegPos="0" EndPos="5"/>)");
  QImage image;
  DrawXmlNSChart(node, image, StartupChartConfig());
  ExportNSChartToVisio(node, dir.File("break.vsdx"), StartupChartConfig());
  ExpectPackagePasses(dir.File("break.vsdx"));
  // The node is (10, 60, 120, 20): START and END are centred on x 70, at y 20 and 100.
  EXPECT_EQ(
      PageShapeList(ReadZipPart(ReadBytes(dir.File("break.vsdx")), "visio/pages/page1.xml")),
      (Lines{"Start/End 0.6x0.2 at 0.4,8 6 pt \"START\"", "group[1] 0x0.2 at 0.7,7.8", "group[1] 0x0.2 at 0.7,7.4",
             "Start/End 0.6x0.2 at 0.4,7.2 6 pt \"END\"", "rect 1.2x0.2 at 0.1,7.6 nofill 6 pt \"Break\""}));
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"\r   ---   Export VISIO successfully!   ---   \r"}));
}

}  // namespace
