// The export command frame and the bitmap export.
#include "MainWindowFixture.h"

#include <QCursor>
#include <QGuiApplication>

#include <atomic>
#include <stdexcept>

namespace {

// The file name is queued as the dialog's answer before the command runs.
TEST_F(MainWindowTest, TheBitmapExportWritesTheChartImage) {
  Open({Write("a.php", kPhpA)});
  const QString bmp = QString::fromStdString(dir_.File("chart.bmp"));
  dialogs_.Answer({bmp});
  form_->MenuItem_ExportBitmap->trigger();
  const platform::FileDialogRequest& request = dialogs_.Requests().back();
  EXPECT_EQ(request.Filters, (std::vector<platform::FileFilter>{{"Bitmaps (*.bmp)", "*.bmp"}}));
  EXPECT_EQ(request.DefaultExtension, "bmp");
  EXPECT_EQ(ReadBytes(bmp.toStdString()).substr(0, 2), "BM");
  const QImage written(bmp, "BMP");
  const QImage& chart = form_->ActiveView()->Image.Whole();
  ASSERT_EQ(written.size(), chart.size());
  // Both images are converted to RGB32, so only pixel values are compared, not how the BMP loader
  // stores them.
  EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), chart.convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(messages_.Requests().empty());
}

// Each case swaps in a tile painter that counts the tiles painted while the wait cursor is the
// override cursor; the failing one throws on every tile.
TEST_F(MainWindowTest, TheBusyCursorShowsWhileTheBitmapExportPaintsAndGoesWhenItEnds) {
  Open({Write("a.php", kPhpA)});
  const struct {
    const char* Name;
    bool PaintingFails;
    size_t Messages;  // a failure is reported
  } cases[] = {{"written", false, 0}, {"painting fails", true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    ChartTiles& image = form_->ActiveView()->Image;
    // Atomic, so the count stays exact even if tiles are painted on several threads.
    std::atomic<int> busyTiles = 0;
    image.Reset(image.size(), [&busyTiles, fails = c.PaintingFails] {
      return [&busyTiles, fails](QImage&, QPoint) {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        if (cursor && cursor->shape() == Qt::WaitCursor) ++busyTiles;
        if (fails) throw std::runtime_error("painting failed");
      };
    });
    // Local to the case, so it counts only that case's reports.
    platform::MessageRecorder messages;
    dialogs_.Answer({QString::fromStdString(dir_.File("chart.bmp"))});
    form_->MenuItem_ExportBitmap->trigger();
    // Every tile must see the busy cursor, even when painting throws, and none may remain once the
    // command returns.
    EXPECT_EQ(busyTiles, image.Rows() * image.Columns());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(messages.Texts().size(), c.Messages);
  }
}

// A file without code draws no chart: the export reports this and creates no file.
TEST_F(MainWindowTest, TheBitmapExportOfAWindowThatDrewNoChartSaysSo) {
  Open({Write("plain.php", "no code here\n")});
  platform::MessageRecorder messages;
  dialogs_.Answer({QString::fromStdString(dir_.File("chart.bmp"))});
  form_->MenuItem_ExportBitmap->trigger();
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"There is no chart to export."}));
  EXPECT_FALSE(fs::exists(dir_.File("chart.bmp")));
}

// A negative base width must be refused by every vector export and by the bitmap of an NS chart,
// and the user's existing file must stay byte for byte as it was.
TEST_F(MainWindowTest, TheChartExportsRefuseAChartWithAShapeOfNegativeWidthAndWriteNothing) {
  GlobalConfig.BaseWidth = -100;  // as a hand-edited Main.ini can give it
  Open({Write("a.php", kPhpA)});
  form_->MenuItem_FullExpand->trigger();
  TForm_View* view = form_->ActiveView();
  const std::string refusal =
      "Cannot export the chart of RT_FUNCTION at 21-88: the box width (BaseWidth times Scale) is -100; a shape cannot "
      "be drawn at a negative size.";
  const struct {
    const char* Name;
    bool FlowChart;
    QAction* TMainForm::*Command;
    const char* File;
    bool Refused;
  } cases[] = {
      {"SVG of a flowchart", true, &TMainForm::MenuItem_ExportSVG, "chart.svg", true},
      {"Word of a flowchart", true, &TMainForm::MenuItem_ExportWord, "chart.docx", true},
      {"Visio of a flowchart", true, &TMainForm::MenuItem_ExportVisio, "chart.vsdx", true},
      // The window draws a flowchart's negative sizes as their magnitudes: its picture holds none.
      {"bitmap of a flowchart", true, &TMainForm::MenuItem_ExportBitmap, "chart.bmp", false},
      {"SVG of an NS chart", false, &TMainForm::MenuItem_ExportSVG, "chart.svg", true},
      {"Word of an NS chart", false, &TMainForm::MenuItem_ExportWord, "chart.docx", true},
      {"Visio of an NS chart", false, &TMainForm::MenuItem_ExportVisio, "chart.vsdx", true},
      {"bitmap of an NS chart", false, &TMainForm::MenuItem_ExportBitmap, "chart.bmp", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // The cases list flowcharts first, so the only switch made is the one to the NS chart.
    if (view->SpTBXItem_FlowChart->isChecked() != c.FlowChart) view->SpTBXItem_NSChart->trigger();
    const std::string file = dir_.File(c.File);
    WriteBytes(file, "the user's old file");
    platform::MessageRecorder messages;
    dialogs_.Answer({QString::fromStdString(file)});
    (form_->*c.Command)->trigger();
    // For a refused export, the old contents prove that nothing was written, not even an empty
    // file.
    if (c.Refused) {
      EXPECT_EQ(messages.Texts(), std::vector<std::string>{refusal});
      EXPECT_EQ(ReadBytes(file), "the user's old file");
    } else {
      EXPECT_TRUE(messages.Texts().empty());
      EXPECT_EQ(ReadBytes(file).substr(0, 2), "BM");
    }
  }
}

// Each writer records its kind, the node's name, the file and the configured language; with no
// queued answer the dialog counts as cancelled and no writer runs.
TEST_F(MainWindowTest, TheExportFrameHandsTheSelectedNodeToTheWriterOfTheChartKind) {
  Open({Write("a.php", kPhpA)});
  TForm_View* view = form_->ActiveView();
  std::vector<std::string> calls;
  const auto writer = [&](const char* kind) {
    return [&calls, kind](XmlNode node, const std::string& fileName, TKxConfig config) {
      calls.push_back(std::string(kind) + " " + node.name() + " " + fileName + " " + std::to_string(config.Language));
    };
  };
  const ChartWriters writers{writer("flow"), writer("ns")};
  platform::FileDialogRequest dialog;
  dialog.Kind = platform::FileDialogKind::Save;
  form_->RunExportCommand(dialog, writers);  // cancelled
  EXPECT_TRUE(calls.empty());
  dialogs_.Answer({"/tmp/x.svg"});
  form_->RunExportCommand(dialog, writers);
  view->SpTBXItem_NSChart->trigger();
  dialogs_.Answer({"/tmp/y.svg"});
  form_->RunExportCommand(dialog, writers);
  EXPECT_EQ(calls, (std::vector<std::string>{"flow RT_FUNCTION /tmp/x.svg 3", "ns RT_FUNCTION /tmp/y.svg 3"}));
}

// A maximum width of 100 forces the function's chart to be laid out at a smaller scale than
// configured; the writer must receive that laid-out scale.
TEST_F(MainWindowTest, TheWritersGetTheScaleTheChartWasReallyDrawnAt) {
  const int32_t savedMaxWidth = MaxWidth;
  MaxWidth = 100;  // the function's flowchart is wider: it is drawn smaller
  Open({Write("a.php", kPhpA)});
  TForm_View* view = form_->ActiveView();
  std::vector<float> scales;
  const ChartWriter writer = [&](XmlNode, const std::string&, TKxConfig config) { scales.push_back(config.Scale); };
  dialogs_.Answer({"/tmp/x.svg"});
  form_->RunExportCommand({}, {writer, writer});
  // Restored before the assertions, so a failing ASSERT cannot leave it changed for later tests.
  MaxWidth = savedMaxWidth;
  ASSERT_EQ(scales.size(), 1u);
  EXPECT_LT(view->LastLayout.Scale, GlobalConfig.Scale);
  EXPECT_EQ(scales[0], view->LastLayout.Scale);
  // The root, which no drawing laid out, keeps the configured scale.
  view->TreeView->setCurrentItem(view->TreeView->topLevelItem(0));
  dialogs_.Answer({"/tmp/x.svg"});
  form_->RunExportCommand({}, {writer, writer});
  ASSERT_EQ(scales.size(), 2u);
  EXPECT_EQ(scales[1], GlobalConfig.Scale);
}

// The dialog is still shown, but without a tree there is no node to hand to a writer.
TEST_F(MainWindowTest, AnExportFromAWindowWithoutTreeEndsAfterTheDialog) {
  Open({Write("plain.php", "no code here\n")});
  bool called = false;
  const ChartWriter writer = [&](XmlNode, const std::string&, TKxConfig) { called = true; };
  dialogs_.Answer({"/tmp/x.xml"});
  form_->RunExportCommand({}, {writer, writer});
  EXPECT_EQ(dialogs_.Requests().size(), 2u);
  EXPECT_FALSE(called);
}

}  // namespace

namespace {

// PHP whose one if holds `levels` more, each in the yes branch of the one above.
std::string NestedIfs(int levels) {
  // For example, levels 2 gives "<?php\nif ($a) {\nif ($a) {\n}\n}\n".
  std::string source = "<?php\n";
  for (int i = 0; i < levels; ++i) source += "if ($a) {\n";
  for (int i = 0; i < levels; ++i) source += "}\n";
  return source;
}

}  // namespace

// Every export walks the chart the window drew, however deep the layouts let it nest.
TEST_F(MainWindowTest, EveryExportTakesTheDeepestChartTheLayoutsTake) {
  // 5000 levels, fully expanded, are exported in both chart kinds by every command.
  Open({Write("deep.php", NestedIfs(5000))});
  TForm_View* view = form_->ActiveView();
  form_->MenuItem_FullExpand->trigger();
  struct Export {
    const char* Name;
    QAction* Command;
    const char* File;
  };
  // clang-format off
  const Export exports[] = {
      {"SVG", form_->MenuItem_ExportSVG, "chart.svg"},
      {"XML", form_->MenuItem_ExportXML, "chart.xml"},
      {"Word", form_->MenuItem_ExportWord, "chart.docx"},
      {"Visio", form_->MenuItem_ExportVisio, "chart.vsdx"},
      {"Bitmap", form_->MenuItem_ExportBitmap, "chart.bmp"},
  };
  // clang-format on
  for (QAction* kind : {view->SpTBXItem_FlowChart, view->SpTBXItem_NSChart}) {
    if (!kind->isChecked()) kind->trigger();
    for (const Export& e : exports) {
      SCOPED_TRACE(kind->text().toStdString() + " " + e.Name);
      const std::string file = dir_.File(e.File);
      // Removed first, so an existing file afterwards proves that this export wrote it.
      fs::remove(file);
      dialogs_.Answer({QString::fromStdString(file)});
      e.Command->trigger();
      EXPECT_TRUE(fs::exists(file));
      fs::remove(file);  // the bitmaps of this chart take gigabytes
    }
  }
}
