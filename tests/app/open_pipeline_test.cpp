// The open routine with the real language modules of the build tree, through the document window.
#include "OpenPipeline.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "AppTestFiles.h"
#include "ClickSplitter.h"
#include "CodeView.h"
#include "MessageSeam.h"
#include "NodeKinds.h"
#include "Settings.h"
#include "ShowProgress.h"
#include "SysVars.h"

namespace {

// The same code the file-list test expects for a .php name.
constexpr uint8_t kPhp = 3;

std::string FileText(const QString& name) {
  QFile file(name);
  // A file that cannot be opened is reported with its name but still yields its (empty) contents,
  // so the test carries on.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
  return file.readAll().toStdString();
}

class OpenPipeline : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test starts from the startup configuration with PHP chosen and modules loaded from the
    // build tree. Tests that assign AppDir afterwards see only the modules they copy.
    GlobalConfig = StartupConfig();
    GlobalConfig.Language = kPhp;
    AppDir = TestBinDir();
  }
  // view is a QPointer, so when a test makes the window delete itself the pointer is already null
  // here and the delete does nothing.
  void TearDown() override { delete view; }

  void Open(const char* fixture) { OpenCodeFile(*view, AppFixture(fixture), GlobalConfig); }

  // A program folder whose PHP folder holds only the named modules of the build tree.
  std::string AppDirWith(std::initializer_list<const char*> modules) {
    const QString folder = appDir.filePath("Languages/PHP");
    QDir().mkpath(folder);
    for (const char* module : modules)
      EXPECT_TRUE(QFile::copy(QString::fromStdString(TestBinDir() + "Languages/PHP/" + module), folder + "/" + module));
    // The trailing slash matters because expected messages are built as AppDir +
    // "Languages/PHP/...".
    return appDir.path().toStdString() + "/";
  }

  std::string SelectedText() const { return view->SynEdit->selectedText().toStdString(); }
  std::string NodeText(XmlNode node) const {
    const long long beg = AttrInt(node, "BegPos"), end = AttrInt(node, "EndPos");
    // EndPos is inclusive, hence the +1: a node with BegPos 6 and EndPos 9 yields the four
    // characters "f();".
    return view->EditorText().substr(size_t(beg), size_t(end - beg + 1));
  }

  QPointer<TForm_View> view = new TForm_View;
  platform::MessageRecorder recorder;
  QTemporaryDir appDir;
};

std::vector<std::string> Captions(const QTreeWidgetItem* item) {
  std::vector<std::string> captions;
  // Only direct children are listed, so nested items do not show up in the captions.
  for (int i = 0; i < item->childCount(); ++i) captions.push_back(item->child(i)->text(0).toStdString());
  return captions;
}

TEST_F(OpenPipeline, OpensAPhpFileEndToEnd) {
  // Opening a file carries it through to a drawn chart. The name and timestamp are recorded, and
  // the editor holds the file unchanged. Only the root is expanded, and the first function is
  // current. Its source range is selected and runs from brace to brace. The image has the size of
  // the last layout, and the progress window is hidden again.
  Open("orders.php");
  EXPECT_TRUE(recorder.Texts().empty());
  EXPECT_EQ(view->windowTitle(), AppFixture("orders.php"));
  EXPECT_EQ(view->FileName, AppFixture("orders.php"));
  EXPECT_TRUE(view->FileTime.has_value());
  EXPECT_EQ(view->EditorText(), FileText(AppFixture("orders.php")));
  ASSERT_TRUE(view->DocumentUsable());

  QTreeWidgetItem* root = view->TreeView->topLevelItem(0);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->text(0), "Root");
  EXPECT_EQ(Captions(root), (std::vector<std::string>{"total", "code"}));
  QTreeWidgetItem* function = root->child(0);
  EXPECT_EQ(Captions(function),
            (std::vector<std::string>{"code", "($i = 0; $i < count($items); $i++)", "($sum > 100)", "return $sum;"}));
  EXPECT_TRUE(root->isExpanded());
  EXPECT_FALSE(function->isExpanded());
  EXPECT_EQ(view->TreeView->currentItem(), function);

  const XmlNode node = view->SelectedXmlNode();
  ASSERT_TRUE(node);
  EXPECT_EQ(SelectedText(), NodeText(node));
  EXPECT_EQ(SelectedText().front(), '{');
  EXPECT_EQ(SelectedText().back(), '}');
  EXPECT_FALSE(view->Image.isNull());
  EXPECT_EQ(view->Image.width(), view->LastLayout.ImageWidth);
  EXPECT_EQ(view->Image.height(), view->LastLayout.ImageHeight);
  EXPECT_FALSE(Form_progress && Form_progress->isVisible());
}

TEST_F(OpenPipeline, MissingWordScannerIsNamed) {
  // With no modules at all, the word scanner is the one named, so it is looked for before the
  // structure builder. The editor still gets the text but no tree or document.
  AppDir = AppDirWith({});
  Open("orders.php");
  EXPECT_EQ(recorder.Texts(),
            std::vector<std::string>{"GetReserves False!\r\r" + AppDir + "Languages/PHP/KxReserve.so"});
  EXPECT_EQ(view->EditorText(), FileText(AppFixture("orders.php")));
  EXPECT_EQ(view->TreeView->topLevelItemCount(), 0);
  EXPECT_FALSE(view->XMLDocument);
  EXPECT_FALSE(Form_progress && Form_progress->isVisible());
}

TEST_F(OpenPipeline, MissingStructureBuilderIsNamed) {
  AppDir = AppDirWith({"KxReserve.so"});
  Open("orders.php");
  EXPECT_EQ(recorder.Texts(), std::vector<std::string>{"GetXML False!\r\r" + AppDir + "Languages/PHP/KxXML.so"});
  EXPECT_EQ(view->EditorText(), FileText(AppFixture("orders.php")));
  EXPECT_EQ(view->TreeView->topLevelItemCount(), 0);
  EXPECT_FALSE(view->XMLDocument);
}

TEST_F(OpenPipeline, LaterOpenWithAMissingModuleKeepsTreeAndDocument) {
  // A failure on a later open only changes the editor text, decoded from Latin-1 to UTF-8. The
  // tree and document of the previous open stay usable.
  Open("orders.php");
  AppDir = AppDirWith({"KxReserve.so"});
  Open("latin1.php");
  EXPECT_EQ(recorder.Texts().size(), 1u);
  EXPECT_EQ(view->EditorText(), DecodeSource(FileText(AppFixture("latin1.php"))).Utf8);
  EXPECT_EQ(Captions(view->TreeView->topLevelItem(0)), (std::vector<std::string>{"total", "code"}));
  EXPECT_TRUE(view->DocumentUsable());
}

TEST_F(OpenPipeline, ReloadWithAMissingModuleReleasesTheDocumentAndTheChartGoesDead) {
  Open("orders.php");
  const QImage picture = view->Image.Whole().copy();
  AppDir = AppDirWith({});
  // A reload that fails releases the document but leaves the tree items and picture in place.
  // Clicks, a chart switch and a new selection then do nothing and add no message.
  ReloadCodeView(*view);
  EXPECT_EQ(recorder.Texts().size(), 1u);
  EXPECT_FALSE(view->XMLDocument);
  EXPECT_EQ(Captions(view->TreeView->topLevelItem(0)), (std::vector<std::string>{"total", "code"}));
  // What the user sees stays; nothing acts on the released document.
  EXPECT_EQ(view->Image.Whole(), picture);
  view->ImageMouseDown(view->Image.width() / 2, view->Image.height() / 2);
  EXPECT_EQ(view->PickedNode(), nullptr);
  EXPECT_FALSE(view->HighlightRect.Exists());
  const bool flowChart = view->SpTBXItem_FlowChart->isChecked();
  view->SpTBXItem_NSChartClick();
  EXPECT_EQ(view->SpTBXItem_FlowChart->isChecked(), flowChart);
  EXPECT_FALSE(view->SelectedXmlNode());
  view->TreeView->setCurrentItem(view->TreeView->topLevelItem(0)->child(1));
  EXPECT_EQ(view->Image.Whole(), picture);
  EXPECT_EQ(recorder.Texts().size(), 1u);
}

TEST_F(OpenPipeline, FileWithoutCodeRegionLeavesADeadTreeUntilAReloadSucceeds) {
  // The structure error escapes the open. The progress window is still hidden, and the view stays
  // marked as building with an empty tree.
  EXPECT_THROW(Open("no_code.html.php"), XmlError);
  EXPECT_FALSE(Form_progress && Form_progress->isVisible());
  EXPECT_TRUE(view->Building);
  EXPECT_FALSE(view->DocumentUsable());
  EXPECT_EQ(view->TreeView->topLevelItemCount(), 0);
  EXPECT_FALSE(view->SelectedXmlNode());

  view->SynEdit->setText(QString::fromStdString(FileText(AppFixture("orders.php"))));
  // A successful reload from the editor text clears the building mark and restores a usable
  // document.
  ReloadCodeView(*view);
  EXPECT_FALSE(view->Building);
  ASSERT_TRUE(view->DocumentUsable());
  EXPECT_EQ(Captions(view->TreeView->topLevelItem(0)), (std::vector<std::string>{"total", "code"}));
  EXPECT_EQ(SelectedText(), NodeText(view->SelectedXmlNode()));
}

// Generated code can nest far deeper than a chart or the tree's view can take: the tree refuses it
// as the charts do, and the window keeps its source, expands in full and closes.
TEST_F(OpenPipeline, FileNestedDeeperThanTheChartsTakeKeepsItsSource) {
  std::string source = "<?php\n";
  // Each "if ($a) {\n" is 10 bytes and each "}\n" 2. The outermost if therefore runs from offset 6
  // to the last brace at 6 + 1,000,000 + 200,000 - 2 = 1,200,004, as the expected message says.
  for (int i = 0; i < 100000; ++i) source += "if ($a) {\n";
  for (int i = 0; i < 100000; ++i) source += "}\n";
  const QString name = appDir.filePath("deep.php");
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(source.data(), qint64(source.size()));
  file.close();
  // Shown so that the full expansion and the close act on a real window.
  view->show();
  try {
    OpenCodeFile(*view, name, GlobalConfig);
    ADD_FAILURE() << "no error";
  } catch (const XmlError& error) {
    EXPECT_EQ(std::string(error.what()), "RT_IF at 6-1200004: nested deeper than 10000 levels");
  }
  EXPECT_EQ(view->EditorText(), source);
  QTreeWidgetItem* root = view->TreeView->topLevelItem(0);
  ASSERT_NE(root, nullptr);
  // The tree still holds the part that was built before the refusal, a single item under the root.
  ASSERT_EQ(root->childCount(), 1);
  view->TreeView->setCurrentItem(root);
  view->PopItem_FullExpandNodeClick();
  // Lets queued work finish before the second level is checked.
  QCoreApplication::processEvents();
  EXPECT_TRUE(root->child(0)->child(0)->isExpanded());
  EXPECT_TRUE(view->close());
}

TEST_F(OpenPipeline, ReloadAnalysesTheEditorTextNotTheFile) {
  Open("orders.php");
  const auto stamp = view->FileTime;
  // The editor text, not the file on disk, is analysed: its one top-level while becomes the only
  // item. The file name and timestamp stay those of the last open.
  view->SynEdit->setText("<?php\nwhile ($a) { $a--; }\n");
  ReloadCodeView(*view);
  EXPECT_EQ(Captions(view->TreeView->topLevelItem(0)), std::vector<std::string>{"($a)"});
  EXPECT_EQ(view->FileTime, stamp);
  EXPECT_EQ(view->FileName, AppFixture("orders.php"));
}

TEST_F(OpenPipeline, FileThatDoesNotExistChangesNothing) {
  // A name that does not exist leaves the window as it was, with its default title and no message.
  OpenCodeFile(*view, AppFixture("no-such-file.php"), GlobalConfig);
  EXPECT_EQ(view->windowTitle(), "Form_View");
  EXPECT_TRUE(view->FileName.isEmpty());
  EXPECT_TRUE(view->EditorText().empty());
  EXPECT_EQ(view->TreeView->topLevelItemCount(), 0);
  EXPECT_TRUE(recorder.Texts().empty());
}

TEST_F(OpenPipeline, WindowClosedDuringTheAnalysisIsLeftAlone) {
  // The close is queued, so it is delivered only once the open lets events run during the
  // analysis.
  QMetaObject::invokeMethod(view, &QWidget::close, Qt::QueuedConnection);
  Open("orders.php");
  EXPECT_TRUE(!view || view->TreeView->topLevelItemCount() == 0);
  EXPECT_FALSE(Form_progress && Form_progress->isVisible());
  // Deferred deletions are flushed here, and the null pointer afterwards shows the window deleted
  // itself on close.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(view.isNull());
}

TEST_F(OpenPipeline, RootRefusesToCollapseAndDrawsNothingWhenSelected) {
  Open("orders.php");
  QTreeWidgetItem* root = view->TreeView->topLevelItem(0);
  ASSERT_NE(root, nullptr);
  const QImage picture = view->Image.Whole().copy();
  // Collapsing the root is undone, and selecting it redraws nothing because the root has no chart.
  view->TreeView->collapseItem(root);
  EXPECT_TRUE(root->isExpanded());
  view->TreeView->setCurrentItem(root);
  view->TreeViewClick();
  EXPECT_EQ(view->Image.Whole(), picture);
  EXPECT_TRUE(recorder.Texts().empty());
  // The picture still answers clicks for the node it shows.
  view->ImageMouseDown(view->Image.width() / 2, view->Image.height() / 2);
  // The picture still belongs to the first child, so a click in its middle picks that item.
  EXPECT_EQ(view->PickedNode(), root->child(0));
  // The root has no chart: switching the kind flips the items and keeps the picture.
  const QImage framed = view->Image.Whole().copy();
  view->SpTBXItem_NSChartClick();
  EXPECT_TRUE(view->SpTBXItem_NSChart->isChecked());
  EXPECT_FALSE(view->SpTBXItem_FlowChart->isChecked());
  EXPECT_EQ(view->Image.Whole(), framed);
  EXPECT_TRUE(recorder.Texts().empty());
}

TEST_F(OpenPipeline, NarrowLeftPanelHidesTreeAndEditor) {
  view->show();
  // A first pane of 12 pixels is snapped shut to 0 and hides the dock; ToggleFirstPane opens it
  // again.
  view->Splitter_Left->setSizes({12, 900});
  QCoreApplication::processEvents();
  EXPECT_EQ(view->Splitter_Left->sizes()[0], 0);
  EXPECT_FALSE(view->Dock_Left->isVisible());
  view->Splitter_Left->ToggleFirstPane();
  QCoreApplication::processEvents();
  EXPECT_GT(view->Panel_Left->width(), 15);
  EXPECT_TRUE(view->Dock_Left->isVisible());
}

TEST_F(OpenPipeline, StructureWithoutNodesSelectsAndDrawsNothing) {
  // A root-only structure with EndPos -1 leaves nothing to select or draw, yet the document counts
  // as usable.
  InstallStructureXml(
      *view,
      R"(<?xml version="1.0" encoding="GB2312"?><Root ID="-1" Name="Root" Expanded="1" BegPos="0" EndPos="-1"/>)");
  ASSERT_EQ(view->TreeView->topLevelItemCount(), 1);
  EXPECT_EQ(view->TreeView->topLevelItem(0)->childCount(), 0);
  EXPECT_EQ(view->TreeView->currentItem(), nullptr);
  EXPECT_TRUE(view->Image.isNull());
  EXPECT_TRUE(view->DocumentUsable());
}

TEST_F(OpenPipeline, NodeWithoutSourceRangeEndsTheRedrawWithAMessage) {
  // The second node lacks BegPos. Selecting it ends the redraw with one message naming that
  // attribute, and the picture and selection of the first node stay.
  view->LoadSourceText({"<?php f(); ?>", SourceEncoding::Utf8, false});
  InstallStructureXml(*view, R"(<?xml version="1.0" encoding="GB2312"?>
<Root ID="-1" Name="Root" Expanded="1" BegPos="0" EndPos="12">
  <RT_Code Mode="210" BegPos="6" EndPos="9" Text="f();" Name="code" Expanded="0"/>
  <RT_Code Mode="210" EndPos="9" Text="f();" Name="broken" Expanded="0"/>
</Root>)");
  EXPECT_EQ(SelectedText(), "f();");
  const QImage picture = view->Image.Whole().copy();
  view->TreeView->setCurrentItem(view->TreeView->topLevelItem(0)->child(1));
  ASSERT_EQ(recorder.Texts().size(), 1u);
  EXPECT_NE(recorder.Texts()[0].find("BegPos"), std::string::npos) << recorder.Texts()[0];
  EXPECT_EQ(view->Image.Whole(), picture);
  EXPECT_EQ(SelectedText(), "f();");
}

// A function whose comment, condition and statement hold text written in one encoding.
std::string FunctionWith(std::string_view comment, std::string_view word) {
  // The word appears twice, in the if condition and in the assignment, so both a condition caption
  // and a statement range depend on its decoding.
  const std::string text(word);
  return "<?php\n// " + std::string(comment) + "\nfunction f($a)\n{\n    if ($a == \"" + text +
         "\") {\n        $s = \"" + text + "\";\n    }\n    return $s;\n}\n";
}

void CollectItems(QTreeWidgetItem* item, std::vector<QTreeWidgetItem*>& items) {
  // Preorder: each item comes before its children.
  items.push_back(item);
  for (int i = 0; i < item->childCount(); ++i) CollectItems(item->child(i), items);
}

std::string WithNulShown(std::string text) {
  // Each NUL becomes the same three bytes the tree captions show in its place. The search restarts
  // from the front each time, which ends because the inserted bytes hold no NUL.
  for (size_t nul; (nul = text.find('\0')) != std::string::npos;) text.replace(nul, 1, "\xEF\xBF\xBD");
  return text;
}

TEST_F(OpenPipeline, EveryCharacterReadsShowsSelectsAndSavesAsWritten) {
  using namespace std::string_literals;
  struct Row {
    const char* Name;
    SourceEncoding Encoding;
    std::string Comment, Word;          // the file's bytes
    std::string CommentText, WordText;  // what the editor shows, UTF-8
  } rows[] = {
      // clang-format off
      {"UTF-8", SourceEncoding::Utf8, "中文 café", "€ 中", "中文 café", "€ 中"},
      {"dash and dot that GB2312 and GB18030 read apart", SourceEncoding::Utf8, "A―B", "A―B・C", "A―B", "A―B・C"},
      {"NUL inside a string", SourceEncoding::Utf8, "nul", "x\0y 中"s, "nul", "x\0y 中"s},
      {"Latin-1 words", SourceEncoding::Windows1252,
       "Author: M\xE9nager", "Stra\xDF" "e \xDC" "bung fa\xE7" "ade pr\xFC" "fe",
       "Author: Ménager", "Straße Übung façade prüfe"},
      {"Windows-1252 quotes and euro", SourceEncoding::Windows1252, "\x93quoted\x94", "\x80 5", "“quoted”", "€ 5"},
      {"GB2312 Chinese", SourceEncoding::Gb18030, "\xD6\xD0\xCE\xC4\xD7\xA2\xCA\xCD", "\xCD\xF5", "中文注释", "王"},
      {"GBK beyond GB2312", SourceEncoding::Gb18030, "\xD6\xEC\xE9\x46\xBB\xF9", "\xE9\x46", "朱镕基", "镕"},
      {"short Chinese comment in an ASCII file", SourceEncoding::Gb18030, "\xD7\xA2\xCA\xCD", "ascii", "注释", "ascii"},
      // clang-format on
  };
  QTemporaryDir dir;
  // One file name is rewritten for every row, so each open reads only that row's bytes.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    const QString fileName = dir.filePath("case.php");
    const std::string bytes = FunctionWith(row.Comment, row.Word);
    {
      QFile file(fileName);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(bytes.data(), qint64(bytes.size()));
    }
    OpenCodeFile(*view, fileName, GlobalConfig);
    ASSERT_TRUE(view->DocumentUsable());
    // The encoding is detected from the bytes alone, since every row is opened the same way.
    EXPECT_EQ(view->Encoding, row.Encoding);
    EXPECT_EQ(view->EditorText(), FunctionWith(row.CommentText, row.WordText));

    QTreeWidgetItem* function = view->TreeView->topLevelItem(0)->child(0);
    // The condition caption must come from the decoded text, with a NUL shown as in the editor.
    EXPECT_EQ(function->child(0)->text(0).toStdString(), WithNulShown("($a == \"" + row.WordText + "\")"));
    std::vector<QTreeWidgetItem*> items;
    CollectItems(function, items);
    for (QTreeWidgetItem* item : items) {
      // Every node, down to the deepest, is selected so that each range is checked against the
      // editor.
      view->TreeView->setCurrentItem(item);
      const XmlNode node = view->SelectedXmlNode();
      SCOPED_TRACE(item->text(0).toStdString());
      const long long beg = AttrInt(node, "BegPos"), end = AttrInt(node, "EndPos");
      if (beg < 0) continue;  // a branch without source
      EXPECT_EQ(view->SynEdit->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART), beg);
      // Scintilla's selection end is exclusive while EndPos is inclusive, hence end + 1. Both are
      // byte offsets into the UTF-8 editor text.
      EXPECT_EQ(view->SynEdit->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND), end + 1);
      const std::string source = WithNulShown(NodeText(node));
      const long long kind = AttrInt(node, "Mode");
      // For an if or a return, the caption must occur in the node's own source slice, which shows
      // that captions and ranges are cut from the same text.
      if (kind == NodeKind::If || kind == NodeKind::Return) {
        EXPECT_NE(source.find(AttrText(node, "Name")), std::string::npos) << source;
      }
    }

    view->SaveCodeFile();
    // Saving writes back in the detected encoding, so the file's bytes come back exactly as
    // written.
    EXPECT_EQ(FileText(fileName), bytes);
  }
}

}  // namespace
