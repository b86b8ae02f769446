// The .docx package of a Word drawing: well-formed parts, the DrawingML they hold, and the page
// that never passes Word's largest.
#include "WordPackage.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdlib>
#include <map>

#include <functional>
#include <limits>

#include "../PackageCheck.h"
#include "../TestFiles.h"
#include "ChartNumbers.h"
#include "ExportFile.h"

namespace {

using namespace word;

// The parts are keyed by name, so lookups with at() work and iteration is in name order; a second
// part with the same name would replace the first.
std::map<std::string, std::string> PartsOf(const WordDrawing& drawing) {
  std::map<std::string, std::string> parts;
  for (const ZipPart& part : BuildWordPackageParts(drawing)) parts[part.Name] = part.Bytes;
  return parts;
}

// The returned reference points into drawing.Shapes and may be invalidated by the next
// emplace_back, so a shape's fields must be set before another shape is added.
WordShape& AddShape(WordDrawing& drawing, ShapeKind kind, double left, double top, double width, double height) {
  WordShape& shape = drawing.Shapes.emplace_back();
  shape.Kind = kind;
  shape.Left = left;
  shape.Top = top;
  shape.Width = width;
  shape.Height = height;
  return shape;
}

// The box is passed in, not computed from the points, so the caller must keep the two consistent.
void AddPolyline(WordDrawing& drawing, ShapeKind kind, std::vector<WordPoint> points, double left, double top,
                 double width, double height) {
  WordShape& shape = AddShape(drawing, kind, left, top, width, height);
  shape.Points = std::move(points);
  shape.Fill = false;
}

// The colour given as 0x0000FF appears in runs as "FF0000", so red is in the low byte.
WordDrawing EmptyDrawing(double documentFontSize, double textSize) {
  WordDrawing drawing;
  drawing.DocumentFontSize = documentFontSize;
  drawing.TextStyle = {"DejaVu Sans", 0x0000FF, textSize};
  return drawing;
}

// A decision with bold left-aligned text, a polyline, and a label without line whose fill is 60 %
// transparent, holding two lines of text with a tab and a control character; red DejaVu Sans 7.2 pt.
WordDrawing SampleDrawing() {
  // The document font is 9 pt and the shape text 7.2 pt.
  WordDrawing drawing = EmptyDrawing(9, 7.2);
  WordShape& decision = AddShape(drawing, ShapeKind::Decision, 40, 60, 120, 40);
  decision.Text = "$x > 1";
  decision.Bold = true;
  decision.Centred = false;
  decision.LeftMargin = 5;
  // This box matches the points: x runs 100 to 190 (90 pt) and y 100 to 120.5 (20.5 pt).
  AddPolyline(drawing, ShapeKind::Polyline, {{100, 100}, {100, 120}, {190, 120.5}}, 100, 100, 90, 20.5);
  WordShape& label = AddShape(drawing, ShapeKind::Process, 41, 121, 98, 18);
  // The text holds a tab, the control character 0x01 and CRLF line breaks, one of them final.
  label.Text = "a\tb\x01\r\nc;\r\n";
  label.Line = false;
  label.Transparency = 0.6;
  return drawing;
}

TEST(WordPackageTest, EveryPartIsWellFormedXml) {
  ScratchDir dir;
  const auto parts = PartsOf(SampleDrawing());
  // The three parts are the content types, the package relationships and word/document.xml.
  EXPECT_EQ(parts.size(), 3u);
  for (const auto& [name, bytes] : parts) {
    SCOPED_TRACE(name);
    const std::string file = dir.File("part.xml");
    WriteBytes(file, bytes);
    // The path is quoted for the shell, and an exit status of 0 means xmllint parsed the part.
    EXPECT_EQ(std::system(("xmllint --noout '" + file + "'").c_str()), 0);
  }
  EXPECT_NE(parts.at("[Content_Types].xml").find("/word/document.xml"), std::string::npos);
  EXPECT_NE(parts.at("_rels/.rels").find("Target=\"word/document.xml\""), std::string::npos);
}

class WordDocumentPartTest : public ::testing::Test {
 protected:
  // document.xml of the sample is parsed again for each test, and the test stops if it does not
  // load.
  void SetUp() override { ASSERT_TRUE(doc_.load_string(PartsOf(SampleDrawing()).at("word/document.xml").c_str())); }
  // This expects exactly one match. On any other count it still returns a node, null when there is
  // none, so later calls do not crash.
  pugi::xml_node One(const char* xpath) {
    const pugi::xpath_node_set found = doc_.select_nodes(xpath);
    EXPECT_EQ(found.size(), 1u) << xpath;
    return found.empty() ? pugi::xml_node() : found.first().node();
  }
  // This returns an attribute's value when the XPath selects an attribute, otherwise the node's
  // text.
  std::string Value(const char* xpath) {
    const pugi::xpath_node found = doc_.select_node(xpath);
    EXPECT_TRUE(found) << xpath;
    return found.attribute() ? found.attribute().value() : found.node().text().get();
  }
  pugi::xml_document doc_;
};

// The shapes sit in a group nested in the drawing's: LibreOffice opens it many times faster.
TEST_F(WordDocumentPartTest, OneParagraphHoldsOneGroupPlacedOnThePageAtItsCoordinates) {
  One("/w:document/w:body/w:p");
  const pugi::xml_node anchor = One("//wp:anchor");
  // One point is 12700 EMU, so 40 pt is 508000.
  EXPECT_EQ(Value("//wp:positionH[@relativeFrom='page']/wp:posOffset"), "508000");  // 40 pt
  EXPECT_EQ(Value("//wp:positionV[@relativeFrom='page']/wp:posOffset"), "762000");  // 60 pt
  // The extent is the union of all shapes. x runs from 40 to the polyline's 190, giving 150 pt. y
  // runs from 60 to the label's 121 + 18 = 139, giving 79 pt.
  EXPECT_EQ(Value("//wp:extent/@cx"), "1905000");                                   // 150 pt
  EXPECT_EQ(Value("//wp:extent/@cy"), "1003300");                                   // 79 pt
  const pugi::xml_node group = anchor.child("a:graphic").child("a:graphicData").child("wpg:wgp");
  // No shape sits directly in the outer group; all three are in the inner grpSp.
  EXPECT_EQ(group.select_nodes("wps:wsp").size(), 0u);
  EXPECT_EQ(group.select_nodes("wpg:grpSp/wps:wsp").size(), 3u);
  for (const char* frame : {"/wpg:wgp/wpg:grpSpPr", "/wpg:wgp/wpg:grpSp/wpg:grpSpPr"}) {
    SCOPED_TRACE(frame);
    // Both frames' child offset and extent equal the anchor's offset and extent, so the shapes'
    // coordinates stay those of the page.
    EXPECT_EQ(Value((std::string("//a:graphicData") + frame + "/a:xfrm/a:chOff/@x").c_str()), "508000");
    EXPECT_EQ(Value((std::string("//a:graphicData") + frame + "/a:xfrm/a:chExt/@cy").c_str()), "1003300");
  }
  // The paragraph's font size is the document's, in half-points; the page is at least A4.
  EXPECT_EQ(Value("//w:p/w:pPr/w:rPr/w:sz/@w:val"), "18");
  // 11906 twips is the width of A4.
  EXPECT_EQ(Value("//w:sectPr/w:pgSz/@w:w"), "11906");
}

TEST_F(WordDocumentPartTest, AutoShapesCarryPresetTextStyleLineAndFill) {
  // wsp[1] is the decision, the first shape added.
  const pugi::xml_node decision = One("//wps:wsp[1]");
  EXPECT_EQ(Value("//wps:wsp[1]/wps:spPr/a:prstGeom/@prst"), "flowChartDecision");
  EXPECT_EQ(Value("//wps:wsp[1]/wps:spPr/a:xfrm/a:off/@x"), "508000");
  // 120 pt is 1524000 EMU.
  EXPECT_EQ(Value("//wps:wsp[1]/wps:spPr/a:xfrm/a:ext/@cx"), "1524000");
  EXPECT_EQ(Value("//wps:wsp[1]/wps:spPr/a:solidFill/a:srgbClr/@val"), "FFFFFF");
  // 9525 EMU is a 0.75 pt line.
  EXPECT_EQ(Value("//wps:wsp[1]/wps:spPr/a:ln/@w"), "9525");
  EXPECT_EQ(Value("//wps:wsp[1]/wps:spPr/a:ln/a:solidFill/a:srgbClr/@val"), "000000");
  // The left inset is the decision's LeftMargin of 5 pt, which is 63500 EMU. Its top inset is 0.
  EXPECT_EQ(Value("//wps:wsp[1]/wps:bodyPr/@lIns"), "63500");
  EXPECT_EQ(Value("//wps:wsp[1]/wps:bodyPr/@tIns"), "0");
  EXPECT_EQ(Value("//wps:wsp[2]/wps:bodyPr/@tIns"), "45720");  // Word's default 3.6 pt on a polyline
  const pugi::xml_node run = decision.select_node(".//w:r").node();
  EXPECT_STREQ(run.child("w:rPr").child("w:rFonts").attribute("w:ascii").value(), "DejaVu Sans");
  EXPECT_TRUE(run.child("w:rPr").child("w:b"));
  EXPECT_STREQ(run.child("w:rPr").child("w:color").attribute("w:val").value(), "FF0000");
  // 7.2 pt is 14.4 half-points, written as 14.
  EXPECT_STREQ(run.child("w:rPr").child("w:sz").attribute("w:val").value(), "14");  // 7.2 pt to half-points
  EXPECT_STREQ(run.child("w:t").text().get(), "$x > 1");
  EXPECT_EQ(Value("//wps:wsp[1]//w:jc/@w:val"), "left");
  // The label, wsp[3], keeps centred text because only the decision sets Centred to false.
  EXPECT_EQ(Value("//wps:wsp[3]//w:jc/@w:val"), "center");
  EXPECT_EQ(Value("//wps:wsp[3]/wps:bodyPr/@lIns"), "0");
  // The label: no line, a fill 60 % transparent.
  EXPECT_TRUE(One("//wps:wsp[3]/wps:spPr/a:ln/a:noFill"));
  // The alpha value is opacity in thousandths of a percent: 1 - 0.6 = 40 %, written as 40000.
  EXPECT_EQ(Value("//wps:wsp[3]/wps:spPr/a:solidFill/a:srgbClr/a:alpha/@val"), "40000");
}

TEST_F(WordDocumentPartTest, APolylineIsACustomPathWithoutFillInItsOwnFrame) {
  EXPECT_TRUE(One("//wps:wsp[2]/wps:spPr/a:noFill"));
  // The frame's left is the polyline's Left of 100 pt, 1270000 EMU.
  EXPECT_EQ(Value("//wps:wsp[2]/wps:spPr/a:xfrm/a:off/@x"), "1270000");
  EXPECT_EQ(Value("//wps:wsp[2]/wps:spPr/a:xfrm/a:ext/@cy"), "260350");  // 20.5 pt
  const pugi::xml_node path = One("//wps:wsp[2]//a:path");
  // The path is as wide as the 90 pt box, 1143000 EMU.
  EXPECT_STREQ(path.attribute("w").value(), "1143000");
  std::string points;
  for (pugi::xml_node step : path.children()) {
    const pugi::xml_node pt = step.child("a:pt");
    points += std::string(step.name()) + " " + pt.attribute("x").value() + "," + pt.attribute("y").value() + "; ";
  }
  // Points are relative to the frame's corner (100, 100). (100, 120) becomes 0,254000 and (190,
  // 120.5) becomes 1143000,260350.
  EXPECT_EQ(points, "a:moveTo 0,0; a:lnTo 0,254000; a:lnTo 1143000,260350; ");
}

TEST_F(WordDocumentPartTest, TextLinesBecomeParagraphsAndXmlSafeRuns) {
  const pugi::xpath_node_set paragraphs = doc_.select_nodes("//wps:wsp[3]//w:txbxContent/w:p");
  // "a\tb\x01\r\nc;\r\n" splits at the CRLFs into "a\tb\x01" and "c;".
  ASSERT_EQ(paragraphs.size(), 2u);  // the final line break adds no empty paragraph
  const pugi::xml_node first = paragraphs[0].node().child("w:r");
  std::string content;
  for (pugi::xml_node part : first.children())
    if (std::string(part.name()) != "w:rPr") content += std::string(part.name()) + "[" + part.text().get() + "]";
  // The tab becomes a w:tab between two w:t elements, and 0x01 is replaced by U+FFFD, whose UTF-8
  // bytes are EF BF BD.
  EXPECT_EQ(content, "w:t[a]w:tab[]w:t[b\xEF\xBF\xBD]");
  EXPECT_STREQ(paragraphs[1].node().child("w:r").child("w:t").text().get(), "c;");
}

// Errors name the shape by its index counted from 1: Shapes[2] appears as "shape 3".
TEST(WordPackageTest, ShapesWordCannotTakeAreErrorsThatSayWhichAndWhy) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* Name;
    std::function<void(WordDrawing&)> Change;
    const char* Message;
  } cases[] = {
      {"no shape", [](WordDrawing& d) { d.Shapes.clear(); }, "Word drawing: there is no shape to write"},
      {"negative width", [](WordDrawing& d) { d.Shapes[2].Width = -2; }, "Word shape 3: width -2 is negative"},
      {"negative height", [](WordDrawing& d) { d.Shapes[0].Height = -0.5; }, "Word shape 1: height -0.5 is negative"},
      {"left not finite", [=](WordDrawing& d) { d.Shapes[0].Left = nan; },
       "Word shape 1: a coordinate is not a finite number"},
      {"point not finite", [=](WordDrawing& d) { d.Shapes[1].Points[1].Y = nan; },
       "Word shape 2: a coordinate is not a finite number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    WordDrawing drawing = SampleDrawing();
    // Each case changes a fresh sample, so only one fault is present at a time.
    c.Change(drawing);
    try {
      BuildWordPackageParts(drawing);
      ADD_FAILURE() << "no error";
    } catch (const ExportError& error) {
      EXPECT_STREQ(error.what(), c.Message);
    }
  }
}

// A drawing twice as large as the largest page takes, margins included: a box at the top left, a
// line to the far corner, and an arrowhead (3 by 6 points) whose centre lies at the line's end.
WordDrawing OversizedDrawing() {
  // kFar is twice the page side less its 36 pt margin, so the drawing needs about half scale.
  constexpr double kFar = 2 * (kMaxPageSide - 36);  // the page's margin lies beyond the drawing
  WordDrawing drawing = EmptyDrawing(40, 16);
  AddShape(drawing, ShapeKind::Process, 20, 40, 120, 40).Text = "x";
  // The line's box runs from its start point (80, 80) to its end, giving a width of kFar - 82 and
  // a height of kFar - 84.
  AddPolyline(drawing, ShapeKind::Polyline, {{80, 80}, {kFar - 2, kFar - 4}}, 80, 80, kFar - 82, kFar - 84);
  // The arrowhead's box is 3 by 6 points around its tip area, its top at kFar - 7.
  AddPolyline(drawing, ShapeKind::ArrowHead,
              {{kFar - 2, kFar - 1},
               {kFar - 3.5, kFar - 7},
               {kFar - 0.5, kFar - 7},
               {kFar - 2, kFar - 1},
               {kFar - 2, kFar - 7}},
              kFar - 3.5, kFar - 7, 3, 6);
  return drawing;
}

TEST(WordPackageTest, ADrawingThatFitsIsWrittenAtItsSize) {
  // The sample fits, so its scale is exactly 1.
  EXPECT_EQ(WordPageScale(SampleDrawing()), 1);
  // Exactly as large as the page takes: the right edge and the margin make 22 inches.
  WordDrawing drawing = SampleDrawing();
  // The right edge becomes 40 + (kMaxPageSide - 76) = kMaxPageSide - 36, which is the most the
  // page takes.
  drawing.Shapes[0].Width = kMaxPageSide - 36 - 40;
  EXPECT_EQ(WordPageScale(drawing), 1);
  // 0.01 pt more no longer fits, so the scale drops below 1.
  drawing.Shapes[0].Width += 0.01;
  EXPECT_LT(WordPageScale(drawing), 1);
}

TEST(WordPackageTest, ALargerDrawingIsScaledDownToThePageExceptItsArrowheads) {
  const WordDrawing drawing = OversizedDrawing();
  // The lowest edge is the arrowhead's, half its height below its centre, which scales.
  const double scale = (kMaxPageSide - 36 - 3) / (2 * (kMaxPageSide - 36) - 4);
  EXPECT_DOUBLE_EQ(WordPageScale(drawing), scale);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(PartsOf(drawing).at("word/document.xml").c_str()));
  auto value = [&](const char* xpath) { return std::stoll(doc.select_node(xpath).attribute().value()); };
  // 22 inches is 22 × 1440 = 31680 twips.
  EXPECT_EQ(value("//w:pgSz/@w:h"), 31680);  // 22 inches
  // 0.5 pt is 10 twips, which gives 31680 - 10.
  EXPECT_EQ(value("//w:pgSz/@w:w"), 31670);  // the arrowhead's right edge stands 0.5 pt nearer
  // Positions, sizes, the inner margin and font sizes scale; a font keeps at least 1 pt.
  EXPECT_EQ(value("//wps:wsp[1]/wps:spPr/a:xfrm/a:off/@x"), PointsToEmu(20 * scale));
  EXPECT_EQ(value("//wps:wsp[1]/wps:spPr/a:xfrm/a:ext/@cx"), PointsToEmu(120 * scale));
  // A font size is scaled, doubled into half-points and rounded half to even.
  EXPECT_EQ(value("//wps:wsp[1]//w:sz/@w:val"), RoundHalfEven(16 * scale * 2));
  EXPECT_EQ(value("//w:p/w:pPr/w:rPr/w:sz/@w:val"), RoundHalfEven(40 * scale * 2));
  // The lnTo x is the line's end less the frame's left, kFar - 2 - 80, and it is scaled.
  EXPECT_EQ(value("//wps:wsp[2]//a:lnTo/a:pt/@x"), PointsToEmu((2 * (kMaxPageSide - 36) - 82) * scale));
  // The arrowhead: 3 by 6 points, its path unscaled, its centre where the line ends.
  EXPECT_EQ(value("//wps:wsp[3]/wps:spPr/a:xfrm/a:ext/@cx"), PointsToEmu(3));
  EXPECT_EQ(value("//wps:wsp[3]/wps:spPr/a:xfrm/a:ext/@cy"), PointsToEmu(6));
  // The first point lies 6 pt below the arrowhead's top, kFar - 1 against kFar - 7, and it is
  // unscaled.
  EXPECT_EQ(value("//wps:wsp[3]//a:moveTo/a:pt/@y"), PointsToEmu(6));
  // The arrowhead's left is its scaled centre x less half its unscaled width of 3 pt.
  EXPECT_EQ(value("//wps:wsp[3]/wps:spPr/a:xfrm/a:off/@x"), PointsToEmu((2 * (kMaxPageSide - 36) - 2) * scale - 1.5));
}

TEST(WordPackageTest, PackagesPassThePackageCheck) {
  ScratchDir dir;
  const std::pair<const char*, WordDrawing> cases[] = {{"sample.docx", SampleDrawing()},
                                                       {"oversized.docx", OversizedDrawing()}};
  for (const auto& [name, drawing] : cases) {
    SCOPED_TRACE(name);
    const std::string file = dir.File(name);
    // The parts are zipped into a real file for the package check.
    WriteBytes(file, BuildZipPackage(BuildWordPackageParts(drawing)));
    ExpectPackagePasses(file);
  }
}

TEST(WordPackageTest, FontSizesBelowWordsSmallestAreWrittenAsOnePoint) {
  WordDrawing drawing = SampleDrawing();
  // A document font of 0 and a text size of 0.36 are both written as 2 half-points, which is 1 pt.
  drawing.DocumentFontSize = 0;
  drawing.TextStyle.Size = 0.36;
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(PartsOf(drawing).at("word/document.xml").c_str()));
  for (pugi::xpath_node size : doc.select_nodes("//w:sz/@w:val")) EXPECT_STREQ(size.attribute().value(), "2");
}

}  // namespace
