// The .vsdx package of a real function's charts: every part well-formed for a strict parser, and
// LibreOffice draws the texts where the chart's layout puts their shapes.
#include "VisioPackage.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>
#include <cmath>

#include "../../PackageCheck.h"
#include "../../TestFiles.h"
#include "../../app/AppTestFiles.h"
#include "../../chart/chart_test_fixtures.h"
#include "ChartNodes.h"
#include "ChartNumbers.h"
#include "FlowChart.h"
#include "GetXML.h"
#include "MessageSeam.h"
#include "NSChart.h"
#include "PhpScanner.h"
#include "ScaledSizes.h"
#include "VisioFlowChart.h"
#include "VisioNSChart.h"
#include "visio_test_page.h"

namespace {

// A text and the centre of its shape on the page, in points from the top left corner.
struct PlacedText {
  // Text must equal a line pdftotext reports exactly; X and Y are in points, 72 to the inch.
  std::string Text;
  double X, Y;
};

// The layout origin lies 2.6 inches below the page's top edge, whatever the page's height.
PlacedText OnPage(const std::string& text, double layoutX, double layoutY) {
  // Layout units are hundredths of an inch, so dividing by 100 gives inches and multiplying by 72
  // gives points. Only Y gets the 2.6-inch offset, since X counts from the left edge. For example,
  // layout (250, 20) becomes (180, 201.6) points.
  return {text, layoutX / 100 * 72, (2.6 + layoutY / 100) * 72};
}

// This is true only if the program starts, finishes within 120 seconds, exits normally and returns
// 0. A program that is missing, hangs or fails gives false, and the caller cannot tell which.
bool RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

class VisioPackageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixture is scanned into words, built into structure XML and parsed into doc_, which owns
    // every node function_ points into.
    const std::string text = ReadBytes(AppFixture("warehouse.php").toStdString());
    std::vector<TKxWord> words = scanner::ScanPhpWords(text);
    ParseStructureXml(doc_, BuildStructureXml(text, WordSpan(words.data(), words.size())));
    // formatStock0 is the document element's first child.
    function_ = ChildAt(doc_.document_element(), 0);  // formatStock0: a switch, ifs and loops
    // Every element, the function included, gets Expanded set to True before anything is drawn.
    for (pugi::xpath_node node : function_.select_nodes("descendant-or-self::*"))
      SetAttr(node.node(), "Expanded", "True");
    // The startup chart settings are used, with only Language changed.
    config_ = StartupChartConfig();
    config_.Language = 3;
  }

  // The flowchart or NS chart exported as the window would, which must pass the package check,
  // with the texts a reader must find.
  std::vector<PlacedText> Export(bool flowChart, const std::string& file) {
    // The image is only a drawing target. The X, Y, W and H values read below are the ones this
    // drawing leaves on the nodes, so drawing must come first.
    QImage image;
    if (flowChart)
      DrawXmlFlowChart(function_, image, config_);
    else
      DrawXmlNSChart(function_, image, config_);
    const ScaledSizes s = ComputeScaledSizes(config_);
    // x is the function's layout X. It centres START and END in the flowchart; the NS chart adds
    // half the width.
    const double x = LayoutReal(function_, "X");
    std::vector<PlacedText> texts;
    if (flowChart) {
      ExportFlowChartToVisio(function_, file, config_);
      // END's centre lies half a terminal height below the function's block, whose Y and H are
      // each rounded half to even before they are added. For example, Y 40.5 and H 300.5 round to
      // 40 and 300, so END's centre is at 340 + BH/2.
      const double end = RoundHalfEven(LayoutReal(function_, "Y")) + RoundHalfEven(LayoutReal(function_, "H"));
      texts = {OnPage("START", x, s.SV + s.BH / 2), OnPage("END", x, end + s.BH / 2)};
      // Each if is expected to show its Name attribute, at its own X and one BH below its Y.
      for (pugi::xpath_node n : function_.select_nodes(".//RT_IF"))
        texts.push_back(
            OnPage(AttrText(n.node(), "Name"), LayoutReal(n.node(), "X"), LayoutReal(n.node(), "Y") + s.BH));
    } else {
      ExportNSChartToVisio(function_, file, config_);
      // In the NS chart, START and END are centred over the function's width: cx = X + W/2.
      const double cx = x + LayoutReal(function_, "W") / 2;
      // Here nothing is rounded, and END starts SV below the bottom of the function's box.
      const double end = LayoutReal(function_, "Y") + LayoutReal(function_, "H") + s.SV;
      texts = {OnPage("START", cx, s.SV + s.BH / 2), OnPage("END", cx, end + s.BH / 2)};
      // Each if shows the literal text "IF", placed across from its X by the width of its first
      // child.
      for (pugi::xpath_node n : function_.select_nodes(".//RT_IF"))
        texts.push_back(OnPage("IF", LayoutReal(n.node(), "X") + LayoutInt(ChildAt(n.node(), 0), "W"),
                               LayoutReal(n.node(), "Y") + s.BH / 2));
    }
    // The package is checked on every export, so both tests also fail on a package the check
    // rejects.
    ExpectPackagePasses(file);
    return texts;
  }

  pugi::xml_document doc_;
  XmlNode function_;
  TKxConfig config_;
  ScratchDir dir_;
  platform::MessageRecorder messages_;
};

TEST_F(VisioPackageTest, EveryPartIsWellFormedXml) {
  const QString xmllint = QStandardPaths::findExecutable("xmllint");
  if (xmllint.isEmpty()) GTEST_SKIP() << "xmllint is not installed (libxml2-utils)";
  // Each chart type goes to its own file, so the two exports do not overwrite each other.
  for (bool flowChart : {true, false}) {
    const std::string file = dir_.File(flowChart ? "flow.vsdx" : "ns.vsdx");
    Export(flowChart, file);
    const std::string package = ReadBytes(file);
    for (const ZipPart& part : ReadZipPackage(package)) {
      SCOPED_TRACE(part.Name);
      // Every part is written to the same scratch file in turn, so xmllint checks one part per
      // run.
      const std::string copy = dir_.File("part.xml");
      WriteBytes(copy, part.Bytes);
      // With --noout, xmllint prints nothing for a part that parses and exits with 0.
      EXPECT_TRUE(RunTool(xmllint, {"--noout", QString::fromStdString(copy)}));
    }
  }
}

// Lines of text pdftotext finds on the first page, each with the centre of its box.
std::vector<PlacedText> PdfLines(const std::string& pdf, const std::string& scratch) {
  // When pdftotext fails, the list is empty, so every expected text then fails the distance check
  // below.
  if (!RunTool("pdftotext", {"-bbox-layout", QString::fromStdString(pdf), QString::fromStdString(scratch)})) return {};
  pugi::xml_document doc;
  doc.load_file(scratch.c_str());
  std::vector<PlacedText> lines;
  // local-name() matches line elements whatever namespace pdftotext puts them in.
  for (pugi::xpath_node line : doc.select_nodes("//*[local-name()='line']")) {
    std::string text;
    // The line's words are joined with single spaces, so a label of several words can still equal
    // its expected text.
    for (pugi::xml_node word : line.node().children())
      text += (text.empty() ? "" : " ") + std::string(word.child_value());
    const pugi::xml_node l = line.node();
    // The centre of the line's box is what gets compared below with the points OnPage computes.
    lines.push_back({text, (l.attribute("xMin").as_double() + l.attribute("xMax").as_double()) / 2,
                     (l.attribute("yMin").as_double() + l.attribute("yMax").as_double()) / 2});
  }
  return lines;
}

TEST_F(VisioPackageTest, LibreOfficeDrawsTheTextsWhereTheLayoutPutsTheirShapes) {
  const QString soffice = QStandardPaths::findExecutable("soffice");
  if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed (libreoffice-draw-nogui)";
  for (bool flowChart : {true, false}) {
    SCOPED_TRACE(flowChart ? "flowchart" : "NS chart");
    const std::string file = dir_.File(flowChart ? "flow.vsdx" : "ns.vsdx");
    const std::vector<PlacedText> expected = Export(flowChart, file);
    // At least START, END and two ifs are expected, so an export that lost its if shapes fails
    // here.
    ASSERT_GE(expected.size(), 4u);
    // Each process gets its own LibreOffice user profile under the scratch directory, given as a
    // file URL.
    const QString profile = QString::fromStdString("file://" + dir_.File("lo-profile-" + std::to_string(getpid())));
    ASSERT_TRUE(RunTool(soffice, {"-env:UserInstallation=" + profile, "--headless", "--convert-to", "pdf", "--outdir",
                                  QString::fromStdString(dir_.Path().string()), QString::fromStdString(file)}));
    // The PDF keeps the input's name with the extension changed. Dropping the four letters "vsdx"
    // keeps the dot, so ".../flow.vsdx" becomes ".../flow.pdf".
    const std::string pdf = file.substr(0, file.size() - 4) + "pdf";
    const std::vector<PlacedText> found = PdfLines(pdf, dir_.File("bbox.html"));
    for (const PlacedText& text : expected) {
      SCOPED_TRACE(text.Text + " at " + std::to_string(text.X) + ", " + std::to_string(text.Y));
      // 1e9 stands for "not found", so a text with no matching line fails the check.
      double nearest = 1e9;
      for (const PlacedText& line : found)
        if (line.Text == text.Text) nearest = std::min(nearest, std::hypot(line.X - text.X, line.Y - text.Y));
      // The text must be drawn within 3 points of where the layout puts its shape.
      EXPECT_LT(nearest, 3.0);
    }
  }
}

}  // namespace
