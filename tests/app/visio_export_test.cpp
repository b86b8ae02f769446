// Tool > "Export chart as Visio file" in the program: both chart kinds, and a target that cannot be written.
#include "MainWindowFixture.h"

#include <cmath>

#include "../PackageCheck.h"
#include "../export/visio/visio_test_page.h"
#include "ChartNumbers.h"

namespace {

// The exact success text, shown once for each export.
const char* const kSuccess = "\r   ---   Export VISIO successfully!   ---   \r";

// Reads the first page part out of the .vsdx zip and lists its shapes as text, one string per
// shape.
std::vector<std::string> PageOf(const QString& file) {
  return PageShapeList(ReadZipPart(ReadBytes(file.toStdString()), "visio/pages/page1.xml"));
}

// True when any shape string ends with the given text, such as a quoted caption.
bool Holds(const std::vector<std::string>& shapes, const std::string& end) {
  return std::any_of(shapes.begin(), shapes.end(), [&](const std::string& s) { return s.ends_with(end); });
}

TEST_F(MainWindowTest, TheVisioExportWritesTheFlowchartOrTheNSChartTheWindowShows) {
  Open({Write("a.php", kPhpA)});
  form_->MenuItem_FullExpand->trigger();
  ASSERT_TRUE(form_->MenuItem_ExportVisio->isEnabled());
  const QString flow = QString::fromStdString(dir_.File("flow.vsdx"));
  // The file answer is queued before the menu item fires, because the save dialog is shown inside
  // trigger().
  dialogs_.Answer({flow});
  form_->MenuItem_ExportVisio->trigger();
  const platform::FileDialogRequest& request = dialogs_.Requests().back();
  EXPECT_EQ(request.Kind, platform::FileDialogKind::Save);
  EXPECT_EQ(request.Filters, (std::vector<platform::FileFilter>{{"Ms Visio document", "*.vsdx"}}));
  EXPECT_EQ(request.DefaultExtension, "vsdx");
  ExpectPackagePasses(flow.toStdString());
  const std::vector<std::string> flowShapes = PageOf(flow);
  // Both terminals must be present. The first shape string is printed on failure to help
  // diagnosis.
  EXPECT_TRUE(Holds(flowShapes, "\"START\"") && Holds(flowShapes, "\"END\"")) << flowShapes.front();
  EXPECT_TRUE(std::any_of(flowShapes.begin(), flowShapes.end(), [](const std::string& s) {
    return s.starts_with("Decision ") && s.ends_with("\"($x > 1)\"");
  }));

  // Switching the window to the NS chart; the same command must now export that kind.
  form_->ActiveView()->SpTBXItem_NSChart->trigger();
  const QString ns = QString::fromStdString(dir_.File("ns.vsdx"));
  dialogs_.Answer({ns});
  form_->MenuItem_ExportVisio->trigger();
  ExpectPackagePasses(ns.toStdString());
  const std::vector<std::string> nsShapes = PageOf(ns);
  EXPECT_TRUE(Holds(nsShapes, "noline nofill 6 pt \"IF\""));
  // The NS chart has no diamond shapes, so no shape string may start with "Decision ".
  EXPECT_FALSE(
      std::any_of(nsShapes.begin(), nsShapes.end(), [](const std::string& s) { return s.starts_with("Decision "); }));
  EXPECT_EQ(messages_.Texts(), (std::vector<std::string>{kSuccess, kSuccess}));
}

TEST_F(MainWindowTest, AShrunkFlowchartIsExportedWithItsShapesWhereThePictureHasThem) {
  const int32_t savedMaxWidth = MaxWidth;
  // MaxWidth is set before Open so that the first drawing is already shrunk. It is restored only
  // after the export.
  MaxWidth = 150;  // the function's flowchart is wider: it is drawn smaller
  Open({Write("a.php", kPhpA)});
  form_->MenuItem_FullExpand->trigger();
  const QString file = QString::fromStdString(dir_.File("small.vsdx"));
  dialogs_.Answer({file});
  form_->MenuItem_ExportVisio->trigger();
  MaxWidth = savedMaxWidth;
  ExpectPackagePasses(file.toStdString());
  TForm_View* view = form_->ActiveView();
  const float scale = view->LastLayout.Scale;
  ASSERT_LT(scale, 1.0f);
  const XmlNode ifNode = view->SelectedXmlNode().select_node(".//RT_IF").node();
  // bw and bh are 60 and 20 times the drawn scale. The decision shape is 2·bw by 2·bh. Example: at
  // scale 0.5, bw = 30 and bh = 10, so the shape is 0.6 by 0.2 after dividing by 100.
  const double bw = 60 * scale, bh = 20 * scale;
  // left takes bw off the node's X. bottom subtracts the node's Y plus the shape height from 8.4,
  // so a larger Y gives a lower bottom.
  const double left = (LayoutReal(ifNode, "X") - bw) / 100, bottom = 8.4 - (LayoutReal(ifNode, "Y") + 2 * bh) / 100;
  // Rounding to six decimals before formatting lets the expected numbers match the text the export
  // writes.
  const auto round6 = [](double v) { return FormatLayoutNumber(std::round(v * 1e6) / 1e6); };
  const std::string decision = "Decision " + round6(2 * bw / 100) + "x" + round6(2 * bh / 100) + " at " + round6(left) +
                               "," + round6(bottom) + " ";
  const std::vector<std::string> shapes = PageOf(file);
  EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(), [&](const std::string& s) { return s.starts_with(decision); }))
      << decision;
}

TEST_F(MainWindowTest, TheRootThatNoDrawingLaidOutGivesNoVisioDrawing) {
  Open({Write("a.php", kPhpA)});
  TForm_View* view = form_->ActiveView();
  view->TreeView->setCurrentItem(view->TreeView->topLevelItem(0));  // selecting the root draws nothing
  dialogs_.Answer({QString::fromStdString(dir_.File("root.vsdx"))});
  form_->MenuItem_ExportVisio->trigger();
  EXPECT_FALSE(fs::exists(dir_.File("root.vsdx")));
  ASSERT_EQ(messages_.Texts().size(), 1u);
  EXPECT_EQ(messages_.Texts()[0].rfind("There is no chart to export: Root", 0), 0u) << messages_.Texts()[0];
}

TEST_F(MainWindowTest, AVisioExportThatCannotBeWrittenLeavesTheOldFileAndSaysWhy) {
  Open({Write("a.php", kPhpA)});
  const std::string file = dir_.File("old.vsdx");
  WriteBytes(file, "old drawing");
  // The old file is made read-only, so the export must fail, keep its bytes and name the reason.
  fs::permissions(file, fs::perms::owner_read);
  dialogs_.Answer({QString::fromStdString(file)});
  form_->MenuItem_ExportVisio->trigger();
  EXPECT_EQ(ReadBytes(file), "old drawing");
  EXPECT_EQ(messages_.Texts(), (std::vector<std::string>{"Cannot write " + file + ": the file is read-only"}));
}

}  // namespace
