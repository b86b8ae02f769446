// The .docx package of a Word document: well-formed parts and the DrawingML they hold.
#include "WordPackage.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdlib>
#include <map>

#include "../TestFiles.h"
#include "WordDocument.h"

namespace {

using namespace word;

std::map<std::string, std::string> PartsOf(const WordDocument& document) {
  std::map<std::string, std::string> parts;
  for (const ZipPart& part : BuildWordPackageParts(document)) parts[part.Name] = part.Bytes;
  return parts;
}

// A grouped document: a decision with red bold text, a polyline, and a label without line whose
// fill is 60 % transparent, holding two lines of text with a tab and a control character.
WordDocument SampleDocument() {
  WordDocument document;
  document.SetContentFontSize(9);
  WordShapes& shapes = document.Shapes();
  WordShape& decision = shapes.AddShape(AutoShapeType::FlowchartDecision, 40, 60, 120, 40, document.ParagraphRange());
  decision.TextFrame().SetText("$x > 1");
  decision.TextFrame().Font().SetName("DejaVu Sans");
  decision.TextFrame().Font().SetSize(7.2);
  decision.TextFrame().Font().SetColor(0x0000FF);
  decision.TextFrame().Font().SetBold(true);
  decision.TextFrame().SetAlignment(ParagraphAlignment::Center);
  decision.TextFrame().SetMarginLeft(5);
  shapes.AddPolyline({{100, 100}, {100, 120}, {190, 120.5}}, document.ParagraphRange());
  WordShape& label = shapes.AddShape(AutoShapeType::FlowchartProcess, 41, 121, 98, 18, document.ParagraphRange());
  label.TextFrame().SetText("a\tb\x01\r\nc;\r\n");
  label.Line().SetVisible(false);
  label.Fill().SetTransparency(0.6);
  shapes.SelectAll();
  shapes.GroupSelection();
  return document;
}

TEST(WordPackageTest, EveryPartIsWellFormedXml) {
  ScratchDir dir;
  const auto parts = PartsOf(SampleDocument());
  EXPECT_EQ(parts.size(), 3u);
  for (const auto& [name, bytes] : parts) {
    SCOPED_TRACE(name);
    const std::string file = dir.File("part.xml");
    WriteBytes(file, bytes);
    EXPECT_EQ(std::system(("xmllint --noout '" + file + "'").c_str()), 0);
  }
  EXPECT_NE(parts.at("[Content_Types].xml").find("/word/document.xml"), std::string::npos);
  EXPECT_NE(parts.at("_rels/.rels").find("Target=\"word/document.xml\""), std::string::npos);
}

class WordDocumentPartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(doc_.load_string(PartsOf(SampleDocument()).at("word/document.xml").c_str()));
  }
  pugi::xml_node One(const char* xpath) {
    const pugi::xpath_node_set found = doc_.select_nodes(xpath);
    EXPECT_EQ(found.size(), 1u) << xpath;
    return found.empty() ? pugi::xml_node() : found.first().node();
  }
  std::string Value(const char* xpath) {
    const pugi::xpath_node found = doc_.select_node(xpath);
    EXPECT_TRUE(found) << xpath;
    return found.attribute() ? found.attribute().value() : found.node().text().get();
  }
  pugi::xml_document doc_;
};

TEST_F(WordDocumentPartTest, OneParagraphHoldsOneGroupPlacedOnThePageAtItsCoordinates) {
  One("/w:document/w:body/w:p");
  const pugi::xml_node anchor = One("//wp:anchor");
  EXPECT_EQ(Value("//wp:positionH[@relativeFrom='page']/wp:posOffset"), "508000");  // 40 pt
  EXPECT_EQ(Value("//wp:positionV[@relativeFrom='page']/wp:posOffset"), "762000");  // 60 pt
  EXPECT_EQ(Value("//wp:extent/@cx"), "1905000");                                   // 150 pt
  EXPECT_EQ(Value("//wp:extent/@cy"), "1003300");                                   // 79 pt
  EXPECT_EQ(anchor.child("a:graphic").child("a:graphicData").child("wpg:wgp").select_nodes("wps:wsp").size(), 3u);
  EXPECT_EQ(Value("//wpg:grpSpPr/a:xfrm/a:chOff/@x"), "508000");
  EXPECT_EQ(Value("//wpg:grpSpPr/a:xfrm/a:chExt/@cy"), "1003300");
  // The paragraph's font size is the document's, in half-points; the page is at least A4.
  EXPECT_EQ(Value("//w:p/w:pPr/w:rPr/w:sz/@w:val"), "18");
  EXPECT_EQ(Value("//w:sectPr/w:pgSz/@w:w"), "11906");
}

TEST_F(WordDocumentPartTest, AutoShapesCarryPresetTextStyleLineAndFill) {
  const pugi::xml_node decision = One("//wps:wsp[1]");
  EXPECT_EQ(Value("//wps:wsp[1]/wps:spPr/a:prstGeom/@prst"), "flowChartDecision");
  EXPECT_EQ(Value("//wps:wsp[1]/wps:spPr/a:xfrm/a:off/@x"), "508000");
  EXPECT_EQ(Value("//wps:wsp[1]/wps:spPr/a:xfrm/a:ext/@cx"), "1524000");
  EXPECT_EQ(Value("//wps:wsp[1]/wps:spPr/a:solidFill/a:srgbClr/@val"), "FFFFFF");
  EXPECT_EQ(Value("//wps:wsp[1]/wps:spPr/a:ln/@w"), "9525");
  EXPECT_EQ(Value("//wps:wsp[1]/wps:spPr/a:ln/a:solidFill/a:srgbClr/@val"), "000000");
  EXPECT_EQ(Value("//wps:wsp[1]/wps:bodyPr/@lIns"), "63500");
  EXPECT_EQ(Value("//wps:wsp[1]/wps:bodyPr/@tIns"), "45720");  // Word's default 3.6 pt
  const pugi::xml_node run = decision.select_node(".//w:r").node();
  EXPECT_STREQ(run.child("w:rPr").child("w:rFonts").attribute("w:ascii").value(), "DejaVu Sans");
  EXPECT_TRUE(run.child("w:rPr").child("w:b"));
  EXPECT_STREQ(run.child("w:rPr").child("w:color").attribute("w:val").value(), "FF0000");
  EXPECT_STREQ(run.child("w:rPr").child("w:sz").attribute("w:val").value(), "14");  // 7.2 pt to half-points
  EXPECT_STREQ(run.child("w:t").text().get(), "$x > 1");
  EXPECT_EQ(Value("//wps:wsp[1]//w:jc/@w:val"), "center");
  // The label: no line, a fill 60 % transparent.
  EXPECT_TRUE(One("//wps:wsp[3]/wps:spPr/a:ln/a:noFill"));
  EXPECT_EQ(Value("//wps:wsp[3]/wps:spPr/a:solidFill/a:srgbClr/a:alpha/@val"), "40000");
}

TEST_F(WordDocumentPartTest, APolylineIsACustomPathWithoutFillInItsOwnFrame) {
  EXPECT_TRUE(One("//wps:wsp[2]/wps:spPr/a:noFill"));
  EXPECT_EQ(Value("//wps:wsp[2]/wps:spPr/a:xfrm/a:off/@x"), "1270000");
  EXPECT_EQ(Value("//wps:wsp[2]/wps:spPr/a:xfrm/a:ext/@cy"), "260350");  // 20.5 pt
  const pugi::xml_node path = One("//wps:wsp[2]//a:path");
  EXPECT_STREQ(path.attribute("w").value(), "1143000");
  std::string points;
  for (pugi::xml_node step : path.children()) {
    const pugi::xml_node pt = step.child("a:pt");
    points += std::string(step.name()) + " " + pt.attribute("x").value() + "," + pt.attribute("y").value() + "; ";
  }
  EXPECT_EQ(points, "a:moveTo 0,0; a:lnTo 0,254000; a:lnTo 1143000,260350; ");
}

TEST_F(WordDocumentPartTest, TextLinesBecomeParagraphsAndXmlSafeRuns) {
  const pugi::xpath_node_set paragraphs = doc_.select_nodes("//wps:wsp[3]//w:txbxContent/w:p");
  ASSERT_EQ(paragraphs.size(), 2u);  // the final line break adds no empty paragraph
  const pugi::xml_node first = paragraphs[0].node().child("w:r");
  std::string content;
  for (pugi::xml_node part : first.children())
    if (std::string(part.name()) != "w:rPr") content += std::string(part.name()) + "[" + part.text().get() + "]";
  EXPECT_EQ(content, "w:t[a]w:tab[]w:t[b\xEF\xBF\xBD]");
  EXPECT_STREQ(paragraphs[1].node().child("w:r").child("w:t").text().get(), "c;");
}

}  // namespace
