/*
 * These tests check TForm_View, the document window that holds the source editor, code tree and
 * chart, mostly through its public members. They cover the defaults of a new window,
 * SelectSourceRange's mapping of inclusive byte offsets onto the editor's UTF-8 text and the
 * scrolling that follows, selections made from the tree and the chart in a full main window opened
 * on a fixture file, panel minimising, text loaded from other encodings, and the save prompt shown
 * on close. Each fixture resets GlobalConfig to StartupConfig before any window is built, and the
 * close tests script their message answers through a MessageRecorder.
 */
#include "CodeView.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include "AppTestFiles.h"
#include "ChartNumbers.h"
#include "ClickSplitter.h"
#include "CodeTree.h"
#include "Main.h"
#include "MessageSeam.h"
#include "Settings.h"
#include "SysVars.h"
#include "TitledPanel.h"

namespace {

using platform::MessageAnswer;

class CodeView : public ::testing::Test {
 protected:
  // GlobalConfig is global, so resetting it here keeps one test's change, such as
  // DefaultChartType, from reaching the next.
  void SetUp() override { GlobalConfig = StartupConfig(); }
  // view is a QPointer, which becomes null if the window was already destroyed, and deleting null
  // does nothing.
  void TearDown() override { delete view; }

  std::string SelectedText() const { return view->SynEdit->selectedText().toStdString(); }

  QPointer<TForm_View> view = new TForm_View;
};

TEST_F(CodeView, NewWindowIsEmptyWithTheDefaultChartKind) {
  // Kind 1 must check the NS chart item, and every other kind the flow chart item.
  for (uint8_t kind : {0, 1, 2}) {
    SCOPED_TRACE(int(kind));
    GlobalConfig.DefaultChartType = kind;
    TForm_View fresh;
    EXPECT_EQ(fresh.windowTitle(), "Form_View");
    EXPECT_EQ(fresh.SpTBXItem_FlowChart->isChecked(), kind != 1);
    EXPECT_EQ(fresh.SpTBXItem_NSChart->isChecked(), kind == 1);
    EXPECT_FALSE(fresh.SpTBXItem_PADChart->isVisible());
    EXPECT_FALSE(fresh.DocumentUsable());
    EXPECT_FALSE(fresh.SelectedXmlNode());
    EXPECT_TRUE(fresh.EditorText().empty());
  }
}

TEST_F(CodeView, SelectSourceRangeSelectsExactlyTheBytes) {
  // Byte positions of the editor's UTF-8 text with its own line ends: "é" and "中" are 2 and 3 bytes.
  view->LoadSourceText({"<?php\r\n$a = 'é';\r\necho '中';\r\n", SourceEncoding::Utf8, false});
  struct Row {
    const char* Name;
    int Beg, End;
    const char* Selected;
  } rows[] = {
      {"one line", 7, 16, "$a = 'é';"},
      {"across a line break", 13, 22, "é';\r\necho"},
      {"last character is multi-byte", 25, 27, "中"},
      {"no source", -1, -1, ""},
      {"end beyond the text", 19, 400, "echo '中';\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    view->SelectSourceRange(row.Beg, row.End);
    EXPECT_EQ(SelectedText(), row.Selected);
  }
}

// A rectangular or multiple selection made in the editor gives way to the one asked for.
TEST_F(CodeView, SelectionReplacesTheUsersRectangularAndMultipleSelections) {
  using Base = QsciScintillaBase;
  view->LoadSourceText({"<?php\n$alpha = 1;\n$beta = 2;\n$gamma = 3;\n", SourceEncoding::Utf8, false});
  QsciScintilla* editor = view->SynEdit;
  const struct {
    const char* Name;
    std::function<void()> Select;
  } rows[] = {
      {"rectangular",
       [&] {
         editor->SendScintilla(Base::SCI_SETRECTANGULARSELECTIONANCHOR, 7UL);
         editor->SendScintilla(Base::SCI_SETRECTANGULARSELECTIONCARET, 31UL);
       }},
      {"multiple",
       [&] {
         editor->SendScintilla(Base::SCI_SETSELECTION, 8UL, 6L);
         editor->SendScintilla(Base::SCI_ADDSELECTION, 20UL, 18L);
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    row.Select();
    // This precondition makes sure the editor really has a rectangular or multiple selection
    // before SelectSourceRange replaces it.
    ASSERT_TRUE(editor->SendScintilla(Base::SCI_GETSELECTIONS) > 1 ||
                editor->SendScintilla(Base::SCI_GETSELECTIONMODE) != Base::SC_SEL_STREAM);
    view->SelectSourceRange(18, 27);
    EXPECT_EQ(editor->SendScintilla(Base::SCI_GETSELECTIONS), 1);
    EXPECT_EQ(editor->SendScintilla(Base::SCI_GETSELECTIONMODE), Base::SC_SEL_STREAM);
    EXPECT_EQ(SelectedText(), "$beta = 2;");
  }
}

TEST_F(CodeView, SelectionLeavesTheCaretAtItsStart) {
  view->LoadSourceText({"abc\ndef\n", SourceEncoding::Utf8, false});
  // 4..6 selects "def", and the caret is left at 4, not at the end.
  view->SelectSourceRange(4, 6);
  EXPECT_EQ(view->SynEdit->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS), 4);
  // A negative start selects nothing.
  view->SelectSourceRange(-1, 5);
  EXPECT_FALSE(view->SynEdit->hasSelectedText());
}

TEST_F(CodeView, SelectionScrollsItsStartIntoView) {
  std::string text;
  for (int line = 0; line < 500; ++line) text += "$line" + std::to_string(line) + " = 0;\n";
  view->LoadSourceText({text, SourceEncoding::Utf8, false});
  view->resize(600, 400);
  view->show();
  // The space after the number keeps "$line2" from matching inside "$line20".
  const auto lineStart = [&](int line) { return int(text.find("$line" + std::to_string(line) + " ")); };
  view->SelectSourceRange(lineStart(200), lineStart(400) - 2);
  const long first = view->SynEdit->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
  const long shown = view->SynEdit->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN);
  EXPECT_LE(first, 200);
  EXPECT_GT(first + shown, 200);
}

// On long lines the selection's start is in view, with its line's beginning when both fit, wherever
// the editor was scrolled before.
TEST_F(CodeView, SelectionOnLongLinesShowsItsStartAndItsLinesBeginning) {
  const std::string tail = " = '" + std::string(400, 'x') + "';\n";
  const std::string text = "<?php\n$near" + tail + std::string(300, ' ') + "$far = 1;\n  $mid" + tail + "$end" + tail;
  view->LoadSourceText({text, SourceEncoding::Utf8, false});
  view->resize(600, 400);
  view->show();
  QCoreApplication::processEvents();
  const auto at = [&](const char* word) { return int(text.find(word)); };
  // lineEnd gives the offset of the last byte before the newline on the word's line, which matches
  // the inclusive End.
  const auto lineEnd = [&](const char* word) { return int(text.find('\n', text.find(word))) - 1; };
  const struct {
    const char* Name;
    int Beg, End;
    bool LineBeginningShown;
  } rows[] = {
      {"from the line's beginning to its far end", at("$near"), lineEnd("$near"), true},
      {"starting past the view's width", at("$far"), lineEnd("$far"), false},
      {"near the beginning, across two long lines", at("$mid"), lineEnd("$end"), true},
  };
  QsciScintilla* editor = view->SynEdit;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    // Every row starts scrolled far to the right, so its result does not depend on where the
    // previous row left the view.
    editor->SendScintilla(QsciScintillaBase::SCI_SETXOFFSET, 3000);
    view->SelectSourceRange(row.Beg, row.End);
    // The x position of Beg in the viewport must lie between 0 and the viewport's width.
    const long x = editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, long(row.Beg));
    EXPECT_GE(x, 0);
    EXPECT_LT(x, editor->viewport()->width());
    EXPECT_EQ(editor->SendScintilla(QsciScintillaBase::SCI_GETXOFFSET) == 0, row.LineBeginningShown);
  }
}

// The default window layout: the main window fills a 1920 x 1080 screen, the document window is
// maximised in it and the source panel under the code tree is 385 pixels wide. far_selections.php
// holds a function whose one-line if has a long condition, and a class method whose block follows
// a long condition.
class DefaultLayoutSelection : public ::testing::Test {
 protected:
  // Builds a real main window at full screen size, points the global MainForm at it and opens the
  // fixture file, so that tree and chart clicks take the same path they take in the application.
  void SetUp() override {
    GlobalConfig = StartupConfig();
    AppDir = TestBinDir();
    MainForm = &form;
    form.setGeometry(0, 0, 1920, 1080);
    form.show();
    form.OpenFile(AppFixture("far_selections.php"));
    QCoreApplication::processEvents();
    ASSERT_EQ(form.Views().size(), 1);
    view = form.Views()[0];
    ASSERT_TRUE(view->DocumentUsable());
  }
  // MainForm is cleared so the global does not outlive form.
  void TearDown() override { MainForm = nullptr; }

  // The tree item reached from the root through children whose captions start as given.
  QTreeWidgetItem* Item(const std::vector<QString>& captions) const {
    // At each level the first child whose caption starts with the given text is taken; a failed
    // step throws with the missing caption, so a wrong path is reported.
    QTreeWidgetItem* item = view->TreeView->topLevelItem(0);
    for (const QString& caption : captions) {
      QTreeWidgetItem* parent = item;
      item = nullptr;
      for (int i = 0; i < parent->childCount() && !item; ++i)
        if (parent->child(i)->text(0).startsWith(caption)) item = parent->child(i);
      if (!item) throw std::runtime_error("no tree item " + caption.toStdString());
    }
    return item;
  }
  // Clicks the node's box on the chart of its function, as drawn with the node's parent expanded.
  void ClickOnChart(QTreeWidgetItem* node, QTreeWidgetItem* function) {
    // The parent is expanded so the chart draws the node, and making the function current shows
    // that function's chart.
    node->parent()->setExpanded(true);
    view->TreeView->setCurrentItem(function);
    const XmlNode xml = FindXmlNodeOfTreeNode(*view->XMLDocument, node);
    const int x = RoundHalfEven(LayoutReal(xml, "X"));
    // The click point is the node's X and its Y plus half of LastLayout.BH, each rounded half to
    // even.
    const int y = RoundHalfEven(LayoutReal(xml, "Y") + view->LastLayout.BH / 2);
    view->ImageMouseDown(x, y);
    view->ImageMouseUp(x, y);
  }
  long Send(unsigned int message, long wParam = 0, long lParam = 0) const {
    // wParam is cast to unsigned long to match the SendScintilla overload that takes a long
    // lParam.
    return view->SynEdit->SendScintilla(message, static_cast<unsigned long>(wParam), lParam);
  }
  long PointX(long pos) const { return Send(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, pos); }

  TMainForm form;
  TForm_View* view = nullptr;
  platform::MessageRecorder recorder;
};

// The selection's first character is in view, its end too where both fit, its line from its
// beginning where that fits, and its lines sit above the editor's last row.
TEST_F(DefaultLayoutSelection, SelectionFarRightOnItsLineIsInView) {
  using Base = QsciScintillaBase;
  const std::vector<QString> no{"far", "($a", "No"}, yes{"far", "($a", "YES"};
  const struct {
    const char* Name;
    std::vector<QString> Node;
    bool OnChart;
    bool EndShown, LineBeginningShown;
  } rows[] = {
      {"the No branch of the one-line if, from the tree", no, false, true, false},
      {"the YES branch of the one-line if, from the tree", yes, false, true, false},
      {"the YES branch's box on the chart", yes, true, true, false},
      {"the No branch's box on the chart", no, true, true, false},
      {"a block after a long condition, from the tree", {"Cache", "fileExists", "(isset", "YES"}, false, false, false},
      {"a short function after them", {"near16"}, false, true, true},
  };
  // textLeft adds the editor's left margin to the widths of margins 0 to 4, and textRight is the
  // viewport width less the right margin, so both are bounds of the text area in viewport pixels.
  long textLeft = Send(Base::SCI_GETMARGINLEFT);
  for (int margin = 0; margin < 5; ++margin) textLeft += Send(Base::SCI_GETMARGINWIDTHN, margin);
  const long textRight = view->SynEdit->viewport()->width() - Send(Base::SCI_GETMARGINRIGHT);
  const long conditionLine = Send(Base::SCI_LINEFROMPOSITION, long(view->EditorText().find("  if ($a == 1")));
  // The condition line must be wider than the text area, or the cases that expect the line's
  // beginning to be scrolled out would mean nothing.
  ASSERT_GT(PointX(Send(Base::SCI_GETLINEENDPOSITION, conditionLine)) -
                PointX(Send(Base::SCI_POSITIONFROMLINE, conditionLine)),
            textRight - textLeft);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    // Each row starts from the top-left of the text, so the scroll it ends at comes from the
    // selection alone.
    Send(Base::SCI_SETFIRSTVISIBLELINE, 0);
    Send(Base::SCI_SETXOFFSET, 0);
    QTreeWidgetItem* node = Item(row.Node);
    if (row.OnChart)
      ClickOnChart(node, Item({row.Node[0]}));
    else
      view->TreeView->setCurrentItem(node);
    // Any queued work from the tree or chart click runs before the selection is read.
    QCoreApplication::processEvents();
    const long begin = Send(Base::SCI_GETSELECTIONSTART), stop = Send(Base::SCI_GETSELECTIONEND);
    ASSERT_LT(begin, stop);
    EXPECT_GE(PointX(begin), textLeft);
    // The first selected character must fit, right edge included, inside the text area.
    EXPECT_LE(PointX(Send(Base::SCI_POSITIONAFTER, begin)), textRight);
    EXPECT_EQ(PointX(stop) >= textLeft && PointX(stop) <= textRight, row.EndShown);
    EXPECT_EQ(Send(Base::SCI_GETXOFFSET) == 0, row.LineBeginningShown);
    const long first = Send(Base::SCI_GETFIRSTVISIBLELINE), onScreen = Send(Base::SCI_LINESONSCREEN);
    EXPECT_GE(Send(Base::SCI_LINEFROMPOSITION, begin), first);
    // stop - 1 is the last selected byte, and its line must lie above the editor's last on-screen
    // row.
    EXPECT_LT(Send(Base::SCI_LINEFROMPOSITION, stop - 1), first + onScreen - 1);
  }
}

// Each minimise button leaves its panel's title bar and gives the rest of its room to the panels
// beside it; whichever is minimised, the code tree and the source fill the window's height.
TEST_F(CodeView, MinimisedPanelsGiveTheirRoomToTheOthers) {
  view->resize(1000, 700);
  view->show();
  QCoreApplication::processEvents();
  const std::vector<QWidget*> panels = {view->Panel_CodeTrue, view->Panel_SourceCode, view->Panel_CodeView};
  const auto geometries = [&] {
    std::vector<QRect> rects;
    for (QWidget* panel : panels) rects.push_back(panel->geometry());
    return rects;
  };
  const std::vector<QRect> before = geometries();
  const int height = view->Splitter_Left->height();
  const struct {
    const char* Name;
    TitledPanel* Panel;
    // The pointer to member picks width or height, whichever runs along the splitter holding the
    // panel.
    int (QWidget::*Extent)() const;  // along the splitter that holds it
  } rows[] = {
      {"Chart", view->Panel_CodeView, &QWidget::width},
      {"Code Tree", view->Panel_CodeTrue, &QWidget::height},
      {"Source Code", view->Panel_SourceCode, &QWidget::height},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    const int extent = (row.Panel->*row.Extent)();
    row.Panel->MinimizeAction->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(row.Panel->IsMinimized());
    // Once minimised, the panel keeps less than half of its earlier extent, since only its title
    // bar remains.
    EXPECT_LT((row.Panel->*row.Extent)(), extent / 2);
    // Whichever panel is minimised, the left column spans the splitter's height from y 0, and the
    // left and chart panels together with the handle fill the splitter's width.
    EXPECT_EQ(view->Panel_CodeTrue->y(), 0);
    EXPECT_EQ(view->Panel_SourceCode->geometry().bottom() + 1, height);
    EXPECT_EQ(view->Panel_Left->height(), height);
    EXPECT_EQ(view->Panel_CodeView->height(), height);
    EXPECT_EQ(view->Panel_Left->width() + view->Splitter_Left->handleWidth() + view->Panel_CodeView->width(),
              view->Splitter_Left->width());
    row.Panel->MinimizeAction->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(row.Panel->IsMinimized());
    // Restoring the panel brings all three geometries back exactly as they were.
    EXPECT_EQ(geometries(), before);
  }
}

TEST_F(CodeView, TextWithANulByteIsKeptWhole) {
  using namespace std::string_literals;
  // The s suffix keeps the embedded NUL: a plain literal would stop at it, giving 13 bytes instead
  // of 23.
  const std::string text = "<?php $a = 1;\0 $b = 2;\n"s;
  ASSERT_EQ(text.size(), 23u);
  view->LoadSourceText({text, SourceEncoding::Utf8, false});
  EXPECT_EQ(view->EditorText(), text);
}

TEST_F(CodeView, EditorHoldsUtf8OfFilesInOtherEncodings) {
  view->LoadSourceText(DecodeSource("<?php echo '\xD6\xD0\xCE\xC4';\n"));  // GB18030
  EXPECT_EQ(view->EditorText(), "<?php echo '\xE4\xB8\xAD\xE6\x96\x87';\n");
  EXPECT_EQ(view->Encoding, SourceEncoding::Gb18030);
  // Converting the encoding on load does not mark the editor as modified.
  EXPECT_FALSE(view->SynEdit->isModified());
}

class SavePrompt : public CodeView {
 protected:
  // Writes a Latin-1 file, loads it with ReadSourceFile and then appends a line, so every test
  // starts with a modified editor over a file whose bytes are known.
  void SetUp() override {
    CodeView::SetUp();
    view->FileName = dir.filePath("page.php");
    QFile file(view->FileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?php echo 'caf\xE9';\n");  // Latin-1
    file.close();
    view->LoadSourceText(ReadSourceFile(view->FileName));
    view->SynEdit->append("// changed\n");
  }

  // Sends a QCloseEvent straight to the window; whether it was accepted tells whether the window
  // would close.
  bool Close(MessageAnswer answer) {
    recorder.Answer(answer);
    QCloseEvent event;
    QCoreApplication::sendEvent(view, &event);
    return event.isAccepted();
  }

  QByteArray FileBytes() const {
    QFile file(view->FileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    // EXPECT is used because ASSERT cannot be used in a function that returns a value.
    return file.readAll();
  }

  QTemporaryDir dir;
  platform::MessageRecorder recorder;
};

TEST_F(SavePrompt, AsksWithTheFileName) {
  EXPECT_FALSE(Close(MessageAnswer::Cancel));
  ASSERT_EQ(recorder.Requests().size(), 1u);
  const platform::MessageRequest& request = recorder.Requests()[0];
  EXPECT_EQ(request.Text,
            "Current File\r\r    \" " + view->FileName.toStdString() + "\"\r\rhas been changed,Do you want save it?");
  EXPECT_EQ(request.Buttons, platform::MessageButtons::YesNoCancel);
  EXPECT_FALSE(view->Closing);
  // Cancelling leaves the file on disk as it was.
  EXPECT_EQ(FileBytes(), "<?php echo 'caf\xE9';\n");
}

TEST_F(SavePrompt, NoClosesWithoutSaving) {
  EXPECT_TRUE(Close(MessageAnswer::No));
  EXPECT_EQ(FileBytes(), "<?php echo 'caf\xE9';\n");
}

TEST_F(SavePrompt, YesSavesInTheFilesOwnEncoding) {
  // FileTime is cleared first, so a value afterwards shows that saving recorded a new time.
  view->FileTime.reset();
  EXPECT_TRUE(Close(MessageAnswer::Yes));
  // é is written back as the one byte \xE9 rather than as two UTF-8 bytes.
  EXPECT_EQ(FileBytes(), "<?php echo 'caf\xE9';\n// changed\n");
  EXPECT_FALSE(view->SynEdit->isModified());
  EXPECT_TRUE(view->FileTime.has_value());
}

TEST_F(SavePrompt, FailedSaveKeepsTheWindowOpen) {
  // The folder does not exist, so writing fails.
  view->FileName = dir.filePath("missing-folder/page.php");
  EXPECT_FALSE(Close(MessageAnswer::Yes));
  // The second message reports the failed write, and the editor stays modified.
  ASSERT_EQ(recorder.Requests().size(), 2u);
  EXPECT_NE(recorder.Requests()[1].Text.find("Cannot write"), std::string::npos);
  EXPECT_TRUE(view->SynEdit->isModified());
}

TEST_F(SavePrompt, UnmodifiedWindowClosesWithoutAsking) {
  view->SynEdit->setModified(false);
  // With the modified flag cleared, no question is asked even though Cancel is scripted.
  EXPECT_TRUE(Close(MessageAnswer::Cancel));
  EXPECT_TRUE(recorder.Requests().empty());
}

}  // namespace
