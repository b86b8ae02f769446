// The SVG and XML commands of the Tool menu, end to end: a real file opened, a function selected,
// the save dialog and the messages scripted through their seams.
#include <QImage>

#include "../ExternalTools.h"
#include "../ReadOnlyFolder.h"
#include "AppTestFiles.h"
#include "ExportSVG.h"
#include "ExportXML.h"
#include "MainWindowFixture.h"

namespace {

// The SVG and XML success messages are padded differently, and the tests compare each one exactly.
constexpr const char* kSvgSuccess = "\r   ---   Export SVG successfully!   ---   \r";
constexpr const char* kXmlSuccess = "\r\r   ---   Export XML successfully!   ---   \r\r";

class SvgXmlExportsTest : public MainWindowTest {
 protected:
  // Opens the warehouse fixture and selects one of its functions, fully expanded, which draws its chart.
  TForm_View* OpenFunction(const char* name = "findTax1") {
    Open({AppFixture("warehouse.php")});
    TForm_View* view = form_->ActiveView();
    QTreeWidgetItem* root = view->TreeView->topLevelItem(0);
    // The loop does not stop at a match, so the last child whose caption contains name becomes
    // current. The check after the loop reports it when no child matched.
    for (int i = 0; i < root->childCount(); ++i)
      if (root->child(i)->text(0).contains(name)) view->TreeView->setCurrentItem(root->child(i));
    EXPECT_TRUE(view->TreeView->currentItem()->text(0).contains(name));
    form_->MenuItem_FullExpand->trigger();
    return view;
  }

  // Runs a command with the dialog answered by fileName; returns the dialog it showed.
  platform::FileDialogRequest Export(QAction* command, const std::string& fileName) {
    // The answer is queued before the command runs, because the save dialog is shown inside
    // trigger(). back() is the request made by this command.
    dialogs_.Answer({QString::fromStdString(fileName)});
    command->trigger();
    return dialogs_.Requests().back();
  }
};

// The midpoints of the SVG's straight horizontal or vertical line pieces at least 12 pixels long.
std::vector<QPoint> ConnectorMidpoints(const std::string& svg) {
  pugi::xml_document doc;
  doc.load_string(svg.c_str());
  std::vector<QPoint> midpoints;
  for (XmlNode line : doc.document_element().children("polyline")) {
    std::vector<int> xy;
    std::stringstream points(line.attribute("points").value());
    for (std::string number; std::getline(points, number, ',');) xy.push_back(std::stoi(number));
    // Starting at i = 2 pairs each point with the one before it. i + 1 < size means an odd
    // trailing number is never read as half a point.
    for (size_t i = 2; i + 1 < xy.size(); i += 2) {
      const QPoint from(xy[i - 2], xy[i - 1]), to(xy[i], xy[i + 1]);
      const bool straight = from.x() == to.x() || from.y() == to.y();
      if (straight && (to - from).manhattanLength() >= 12) midpoints.push_back((from + to) / 2);
    }
  }
  return midpoints;
}

// Whether a pixel of ink (a line, even one pixel wide and antialiased) lies within tolerance of the point.
bool DarkNear(const QImage& image, QPoint at, int tolerance = 3) {
  // Scans the (2·tolerance+1)² square around the point, which is 7×7 for the default. Pixels
  // outside the image are skipped, so points near an edge still work.
  for (int y = at.y() - tolerance; y <= at.y() + tolerance; ++y)
    for (int x = at.x() - tolerance; x <= at.x() + tolerance; ++x) {
      if (!image.valid(x, y)) continue;
      const QRgb pixel = image.pixel(x, y);
      // Alpha above 128 leaves out transparent background. A gray level under 160 also counts the
      // lighter, antialiased edge of a thin line as ink.
      if (qAlpha(pixel) > 128 && qGray(pixel) < 160) return true;
    }
  return false;
}

// Serialises the view's whole XML document so that it can be compared before and after an export.
std::string WindowXml(const TForm_View* view) {
  std::ostringstream text;
  view->XMLDocument->save(text);
  return text.str();
}

TEST_F(SvgXmlExportsTest, EachCommandWritesTheSelectedChartAndSaysSo) {
  TForm_View* view = OpenFunction();
  const XmlNode node = view->SelectedXmlNode();
  const std::string svg = dir_.File("flow.svg"), ns = dir_.File("ns.svg"), xml = dir_.File("chart.xml");

  const platform::FileDialogRequest svgDialog = Export(form_->MenuItem_ExportSVG, svg);
  EXPECT_EQ(svgDialog.Filters, (std::vector<platform::FileFilter>{{"SVG document(*.svg)", "*.svg"}}));
  EXPECT_EQ(svgDialog.DefaultExtension, "svg");
  // The written file must be exactly what FlowChartSVG gives for the selected node with the config
  // the window drew with.
  EXPECT_EQ(ReadBytes(svg), FlowChartSVG(node, view->DrawnConfig()));

  // After switching the view to the NS chart, the same menu command must write NSChartSVG output
  // instead.
  view->SpTBXItem_NSChart->trigger();
  Export(form_->MenuItem_ExportSVG, ns);
  EXPECT_EQ(ReadBytes(ns), NSChartSVG(node, view->DrawnConfig()));

  const std::string before = WindowXml(view);
  const platform::FileDialogRequest xmlDialog = Export(form_->MenuItem_ExportXML, xml);
  EXPECT_EQ(xmlDialog.Filters, (std::vector<platform::FileFilter>{{"XML document(*.xml)", "*.xml"}}));
  EXPECT_EQ(xmlDialog.DefaultExtension, "xml");
  // Exporting XML must leave the window's own document unchanged.
  EXPECT_EQ(WindowXml(view), before);
  // The XML export is built with GlobalConfig, while the SVG export above uses the drawn config.
  EXPECT_EQ(ReadBytes(xml), ChartXML(node, GlobalConfig));
  pugi::xml_document exported;
  ASSERT_TRUE(exported.load_file(xml.c_str()));
  std::ostringstream copy, original;
  // The exported root's first child, printed raw, must match the selected node printed raw, so the
  // node is copied unchanged.
  exported.document_element().first_child().print(copy, "", pugi::format_raw);
  node.print(original, "", pugi::format_raw);
  EXPECT_EQ(copy.str(), original.str());

  // Three exports give three success messages in order, and the first one carries the information
  // icon.
  EXPECT_EQ(messages_.Texts(), (std::vector<std::string>{kSvgSuccess, kSvgSuccess, kXmlSuccess}));
  EXPECT_EQ(messages_.Requests().front().Icon, platform::MessageIcon::Information);
}

TEST_F(SvgXmlExportsTest, AShrunkFlowchartsXmlCarriesTheDrawnLayoutAndTheSettingsScale) {
  TForm_View* view = OpenFunction();
  const int32_t savedMaxWidth = MaxWidth;
  // Limiting MaxWidth to 3/5 of the full drawing's width makes Redraw shrink the chart. The value
  // is restored right away, so the limit applies to this drawing only.
  MaxWidth = view->Image.width() * 3 / 5;
  view->Redraw();
  MaxWidth = savedMaxWidth;
  ASSERT_LT(view->LastLayout.Scale, GlobalConfig.Scale);
  const std::string xml = dir_.File("chart.xml");
  Export(form_->MenuItem_ExportXML, xml);
  pugi::xml_document exported;
  ASSERT_TRUE(exported.load_file(xml.c_str()));
  // The root's Scale attribute is "1", while the copied node must still carry the layout of the
  // shrunk drawing.
  EXPECT_STREQ(exported.document_element().attribute("Scale").value(), "1");
  std::ostringstream copy, drawn;
  exported.document_element().first_child().print(copy, "", pugi::format_raw);
  view->SelectedXmlNode().print(drawn, "", pugi::format_raw);
  EXPECT_EQ(copy.str(), drawn.str());
}

TEST_F(SvgXmlExportsTest, AFailedWriteNamesTheFileWritesNothingAndKeepsTheOldFile) {
  OpenFunction();
  const fs::path folder = dir_.Path() / "out";
  fs::create_directory(folder);
  const std::string existing = (folder / "chart.old").string();
  WriteBytes(existing, "old bytes");
  // The existing file is made read-only, so an export over it must fail. Each case also checks
  // that the file keeps its old bytes.
  fs::permissions(existing, fs::perms::owner_read);
  const std::string added = (folder / "chart.new").string();
  const struct {
    const char* Name;
    QAction* Command;
    std::string Target;
    bool ReadOnly;
  } cases[] = {
      {"svg over a read-only file", form_->MenuItem_ExportSVG, existing, false},
      {"xml over a read-only file", form_->MenuItem_ExportXML, existing, false},
      {"bitmap over a read-only file", form_->MenuItem_ExportBitmap, existing, false},
      {"svg as a new file in a folder that cannot be written", form_->MenuItem_ExportSVG, added, true},
      {"xml as a new file in a folder that cannot be written", form_->MenuItem_ExportXML, added, true},
      {"bitmap as a new file in a folder that cannot be written", form_->MenuItem_ExportBitmap, added, true},
      {"svg into a folder that does not exist", form_->MenuItem_ExportSVG, (folder / "no/chart.svg").string(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    platform::MessageRecorder messages;
    {
      // The ReadOnlyFolder lives only inside this block, so it lasts for the export alone and ends
      // before the checks run.
      std::optional<ReadOnlyFolder> readOnly;
      if (c.ReadOnly) readOnly.emplace(folder);
      Export(c.Command, c.Target);
    }
    ASSERT_EQ(messages.Texts().size(), 1u);
    // rfind(..., 0) == 0 tests for a prefix: the message must start with "Cannot write <target>:
    // ", followed by the reason.
    EXPECT_EQ(messages.Texts()[0].rfind("Cannot write " + c.Target + ": ", 0), 0u) << messages.Texts()[0];
    EXPECT_EQ(ReadBytes(existing), "old bytes");
    // The folder must still hold only chart.old, so a failed export leaves behind no new file and
    // no partial one.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  }
}

// The target has a second hard link, and its folder is read-only. An export that replaced the file
// with a new one could not succeed there. Passing means the bytes were written into the existing
// file in place.
TEST_F(SvgXmlExportsTest, AnExportOverAnExistingFileKeepsWhatTheFileIs) {
  OpenFunction();
  const fs::path folder = dir_.Path() / "out";
  fs::create_directory(folder);
  const std::string existing = (folder / "chart.old").string(), other = (folder / "second name").string();
  const struct {
    const char* Name;
    QAction* Command;
  } cases[] = {
      {"svg", form_->MenuItem_ExportSVG},
      {"xml", form_->MenuItem_ExportXML},
      {"bitmap", form_->MenuItem_ExportBitmap},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    platform::MessageRecorder messages;
    // The old link is removed first, since create_hard_link fails when the name already exists
    // from the case before.
    fs::remove(other);
    WriteBytes(existing, "old bytes");
    fs::create_hard_link(existing, other);
    {
      // Its folder takes no new file, and a new file would cut its second name.
      ReadOnlyFolder readOnly(folder);
      Export(c.Command, existing);
    }
    // A successful bitmap export shows no message, while SVG and XML each show one.
    EXPECT_EQ(messages.Texts().size(), c.Command == form_->MenuItem_ExportBitmap ? 0u : 1u);
    EXPECT_NE(ReadBytes(existing), "old bytes");
    EXPECT_EQ(ReadBytes(other), ReadBytes(existing));
    // A link count of 2 and identical bytes under both names show that the same file was
    // rewritten.
    EXPECT_EQ(fs::hard_link_count(existing), 2u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
  }
}

TEST_F(SvgXmlExportsTest, TheRootThatNoDrawingLaidOutHasNoChartToExport) {
  TForm_View* view = OpenFunction();
  view->TreeView->setCurrentItem(view->TreeView->topLevelItem(0));  // selecting the root draws nothing
  const std::string svg = dir_.File("root.svg");
  Export(form_->MenuItem_ExportSVG, svg);
  ASSERT_EQ(messages_.Texts().size(), 1u);
  // A prefix check: the message names the root, and no SVG file is created.
  EXPECT_EQ(messages_.Texts()[0].rfind("There is no chart to export: Root", 0), 0u) << messages_.Texts()[0];
  EXPECT_FALSE(fs::exists(svg));
  // The XML export has no such check and writes the root.
  Export(form_->MenuItem_ExportXML, dir_.File("root.xml"));  // the XML export copies the root as it is
  EXPECT_TRUE(fs::exists(dir_.File("root.xml")));
}

TEST_F(SvgXmlExportsTest, TheRenderedSvgHasItsLinesWhereTheChartImageHasThem) {
  if (!HaveTool("rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed (scripts/install-deps.sh installs it)";
  TForm_View* view = OpenFunction();
  const int fullWidth = view->Image.width();
  const int32_t savedMaxWidth = MaxWidth;
  const struct {
    const char* Name;
    bool FlowChart;
    int MaxWidth;
  } cases[] = {
      {"flowchart", true, savedMaxWidth},
      {"NS chart", false, savedMaxWidth},
      {"flowchart shrunk to fit a small image limit", true, fullWidth * 3 / 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    MaxWidth = c.MaxWidth;
    // The chart kind item is triggered only when it differs from the case, because triggering it
    // toggles the kind.
    if (view->SpTBXItem_FlowChart->isChecked() != c.FlowChart) view->SpTBXItem_FlowChart->trigger();
    view->Redraw();
    const std::string svg = dir_.File("chart.svg"), png = dir_.File("chart.png");
    Export(form_->MenuItem_ExportSVG, svg);
    const ToolRun render = RunTool({"rsvg-convert", "-o", png, svg});
    ASSERT_EQ(render.ExitCode, 0) << render.Output;
    const QImage rendered(QString::fromStdString(png));
    const std::vector<QPoint> midpoints = ConnectorMidpoints(ReadBytes(svg));
    // Requiring more than 20 midpoints keeps the loop below from passing with nothing to check.
    EXPECT_GT(midpoints.size(), 20u);
    for (const QPoint& at : midpoints) {
      // The same coordinates are checked in the window's image and in the rendered SVG. This
      // requires SVG units and image pixels to coincide, even for the shrunk chart.
      EXPECT_TRUE(DarkNear(view->Image.Whole(), at)) << "chart image, at " << at.x() << "," << at.y();
      EXPECT_TRUE(DarkNear(rendered, at)) << "rendered SVG, at " << at.x() << "," << at.y();
    }
  }
  MaxWidth = savedMaxWidth;
  // The last case was the shrunk one, so LastLayout must be below the settings scale. This
  // confirms that the shrinking really happened.
  EXPECT_LT(view->LastLayout.Scale, GlobalConfig.Scale);
}

}  // namespace
