// The main window: start-up, menus and toolbar, open, zoom, options, expand and collapse, window commands, help.
#include "MainWindowFixture.h"

#include <QPushButton>

#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>

#include "ColorComboBox.h"
#include "ModalDialogSeam.h"
#include "MyOption.h"

namespace {

// The constructor records the program folder. Main.ini is read only at the first show, from
// whatever AppDir holds at that moment, so the test points AppDir at a scratch folder in between.
TEST(MainWindowStartUp, RecordsTheProgramFolderAndLoadsMainIniWhenFirstShown) {
  const TKxConfig saved = GlobalConfig;
  ScratchDir dir;
  WriteBytes(dir.File("Main.ini"), "[Main]\r\nBaseWidth=77\r\nMaxWidth=1234\r\n");
  TMainForm form;
  EXPECT_EQ(QString::fromStdString(AppDir), QCoreApplication::applicationDirPath() + "/");
  AppDir = dir.Path().string() + "/";
  GlobalConfig = TKxConfig();
  EXPECT_EQ(GlobalConfig.BaseWidth, 0);  // nothing is loaded before the window shows
  form.show();
  EXPECT_EQ(form.windowTitle(), "Orvane");
  EXPECT_EQ(GlobalConfig.BaseWidth, 77);
  // Keys missing from the file take their defaults, here BaseHeight 20 and Language 2.
  EXPECT_EQ(GlobalConfig.BaseHeight, 20);
  EXPECT_EQ(GlobalConfig.Language, 2);
  EXPECT_EQ(MaxWidth, 1234);
  // Rewriting the file before a second show tests that the load is not repeated.
  WriteBytes(dir.File("Main.ini"), "[Main]\r\nBaseWidth=99\r\n");
  form.hide();
  form.show();
  EXPECT_EQ(GlobalConfig.BaseWidth, 77);  // loaded once
  // The other tests share these globals, so they are restored here.
  GlobalConfig = saved;
  MaxWidth = 4000;
}

// A menu as text: one "caption|shortcut|enabled" line per item, "-" for a separator.
QStringList MenuLines(const QMenu* menu) {
  QStringList lines;
  for (const QAction* action : menu->actions()) {
    // A missing shortcut gives an empty middle field, as in "Save &all||on".
    lines << (action->isSeparator()
                  ? QString("-")
                  : action->text() + "|" + action->shortcut().toString() + "|" + (action->isEnabled() ? "on" : "off"));
  }
  return lines;
}

TEST_F(MainWindowTest, MenusCarryTheCaptionsShortcutsAndStatesOfTheTable) {
  const struct {
    const char* Title;
    QStringList Lines;
  } menus[] = {
      {"&File",
       {"&Open|Ctrl+O|on", "Reload source file|F5|on", "-", "&Save|Ctrl+S|on", "Save &all||on", "Print chart||on",
        "Print code||on", "-", "Close||on", "Close All||on", "-", "&Exit||on"}},
      {"&Edit",
       {"Zoom in|Ctrl+I|on", "Zoom out|Ctrl+U|on", "-", "Full expand|Ctrl+E|on", "Full collapse|Ctrl+R|on", "-",
        "Show line numbers||on"}},
      {"Search", {"Find ..|Ctrl+F|on", "Search Again|F3|on"}},
      {"Tool",
       {"Export chart as Ms Word file||on", "Export chart as Visio file||on", "Export chart as Bitmap file||on",
        "Export chart as SVG file||on", "Export chart as XML file||on", "-", "&Options||on"}},
      {"Windows",
       {"Tile &Horizontally||on", "&Tile Vertically||on", "Tile &Cascade||on", "-", "Next Window|Alt+End|on"}},
      {"&Help", {"&Content|F1|on", "-", "&Home Page||on", "-", "About||on"}},
  };
  const QList<QAction*> bar = form_->menuBar()->actions();
  // The bar must hold exactly these six titles, in this order.
  ASSERT_EQ(bar.size(), int(std::size(menus)));
  for (size_t i = 0; i < std::size(menus); ++i) {
    SCOPED_TRACE(menus[i].Title);
    EXPECT_EQ(bar[i]->text(), menus[i].Title);
    EXPECT_EQ(MenuLines(bar[i]->menu()), menus[i].Lines);
  }
  EXPECT_TRUE(form_->MenuItem_ShowLineNumbers->isCheckable());
  EXPECT_FALSE(form_->MenuItem_ShowLineNumbers->isChecked());
}

TEST_F(MainWindowTest, ToolbarButtonsCarryTheirHintsAndIconsInOrder) {
  // A separator is written as "-". The other entries are tooltips in toolbar order, and each of
  // them must carry an icon.
  const QStringList expected = {"Open ",
                                "-",
                                "Full expand the selected node",
                                "Full collapse the selected node",
                                "Zoom in",
                                "Zoom out",
                                "-",
                                "Find ..",
                                "-",
                                "Save",
                                "Save all",
                                "-",
                                "Print chart",
                                "-",
                                "Export chart as Ms Word file",
                                "Export chart as Visio file",
                                "Export chart as Bitmap file",
                                "Export chart as SVG file",
                                "Export chart as XML file",
                                "-",
                                "Options",
                                "-",
                                "Tile Cascade",
                                "Tile Horizontally",
                                "Tile Vertically",
                                "-",
                                "Help"};
  QStringList hints;
  for (const QAction* action : form_->ToolBar()->actions()) {
    hints << (action->isSeparator() ? QString("-") : action->toolTip());
    EXPECT_TRUE(action->isSeparator() || !action->icon().isNull()) << action->text().toStdString();
  }
  EXPECT_EQ(hints, expected);
}

// The editor binds some of the menus' keys by default; in a document window they are the menus'.
TEST_F(MainWindowTest, TheEditorLeavesTheMenusShortcutsToTheMainWindow) {
  Open({Write("a.php", kPhpA)});
  // A fresh editor supplies the default key bindings to compare against the window's editor.
  const QsciScintilla plain;
  const QsciCommandSet* window = form_->ActiveView()->SynEdit->standardCommands();
  QStringList boundByDefault, boundInTheWindow;
  for (const QAction* title : form_->menuBar()->actions())
    for (const QAction* item : title->menu()->actions()) {
      if (item->shortcut().isEmpty()) continue;
      // Only the first key of each shortcut is compared, as a combined key-and-modifier code.
      const int key = item->shortcut()[0].toCombined();
      if (plain.standardCommands()->boundTo(key)) boundByDefault << item->shortcut().toString();
      if (window->boundTo(key)) boundInTheWindow << item->shortcut().toString();
    }
  // This first check keeps the test meaningful: at least one menu key is bound by a default
  // editor, yet none is bound in the document window.
  EXPECT_FALSE(boundByDefault.isEmpty());
  EXPECT_EQ(boundInTheWindow, QStringList());
}

TEST_F(MainWindowTest, TheOpenDialogOffersTheSupportedFilesAndSeveralAtOnce) {
  // Open with no names still shows the file dialog once. The dialog allows several files and
  // offers eight filters, with all supported files first and all files last, and no window opens.
  Open({});
  ASSERT_EQ(dialogs_.Requests().size(), 1u);
  const platform::FileDialogRequest& request = dialogs_.Requests()[0];
  EXPECT_TRUE(request.Multiple);
  ASSERT_EQ(request.Filters.size(), 8u);
  EXPECT_EQ(request.Filters[0], (platform::FileFilter{"all support file  (*.c,*.cpp,*.pas,*.dpr,*.php)",
                                                      "*.c;*.cpp;*.java;*.cs;*.pas;*.dpr;*.dsp;*.php"}));
  EXPECT_EQ(request.Filters[7], (platform::FileFilter{"all file(*.*)", "*.*"}));
  EXPECT_TRUE(form_->Views().isEmpty());
}

TEST_F(MainWindowTest, OpeningTwoFilesGivesTwoAnalysedWindowsTheLastOneInFront) {
  const QString a = Write("a.php", kPhpA), b = Write("b.php", kPhpB);
  Open({a, b});
  // ViewFiles lists windows from front to back, so the last opened file, b, comes first.
  EXPECT_EQ(ViewFiles(), (QStringList{b, a}));
  for (TForm_View* view : form_->Views()) {
    SCOPED_TRACE(view->FileName.toStdString());
    EXPECT_EQ(view->windowTitle(), view->FileName);
    EXPECT_TRUE(view->DocumentUsable());
    EXPECT_FALSE(view->Image.isNull());
    EXPECT_EQ(view->ViewConfig.Language, 3);
  }
  EXPECT_EQ(form_->ActiveView()->FileName, b);
  EXPECT_EQ(messages_.Texts(), std::vector<std::string>());
}

TEST_F(MainWindowTest, AnOpenFileOnlyComesToTheFront) {
  const QString a = Write("a.php", kPhpA), b = Write("b.php", kPhpB);
  Open({a, b});
  TForm_View* first = form_->Views().last();
  // Opening a again moves its window to the front instead of making a second one.
  Open({a});
  EXPECT_EQ(ViewFiles(), (QStringList{a, b}));
  EXPECT_EQ(form_->ActiveView(), first);
  // The same file under another spelling of its path is the same window.
  Open({QString::fromStdString(dir_.Path().string()) + "/./b.php"});
  EXPECT_EQ(ViewFiles(), (QStringList{b, a}));
}

TEST_F(MainWindowTest, AFileOpenUnderAnotherNameOnlyComesToTheFront) {
  const QString good = Write("good.php", kPhpA), other = Write("other.php", kPhpB);
  // The symbolic link and the hard link both name good.php's file, so each opens good's window
  // instead of a new one.
  fs::create_symlink("good.php", dir_.File("link.php"));
  fs::create_hard_link(good.toStdString(), dir_.File("hard.php"));
  Open({good, other});
  TForm_View* goodView = form_->Views().last();
  for (const char* name : {"link.php", "hard.php"}) {
    SCOPED_TRACE(name);
    Open({QString::fromStdString(dir_.File(name))});
    EXPECT_EQ(form_->ActiveView(), goodView);
    EXPECT_EQ(ViewFiles(), (QStringList{good, other}));
    // Bringing other to the front again gives each round the same starting order.
    Open({other});
  }
}

TEST_F(MainWindowTest, NamesDifferingInCaseAreDifferentFiles) {
  const QString lower = Write("a.php", kPhpA), upper = Write("A.php", kPhpB);
  Open({lower, upper});
  // The two names differ only in case, and each gets its own window.
  EXPECT_EQ(ViewFiles(), (QStringList{upper, lower}));
}

TEST_F(MainWindowTest, AProjectOpensTheSourcesItLists) {
  Write("main.cpp", "int main() { return 0; }\n");
  Write("util.c", "int util(void) { return 1; }\n");
  // Each SOURCE line is a path relative to the project, with a backslash separator. It opens as
  // folder + "/./" + name, in the listed order, so util.c ends in front and util.h, which is not
  // written, gets no window.
  const QString project = Write("demo.dsp", "SOURCE=.\\main.cpp\r\nSOURCE=.\\util.h\r\nSOURCE=.\\util.c\r\n");
  const QString folder = QString::fromStdString(dir_.Path().string());
  Open({project});
  EXPECT_EQ(ViewFiles(), (QStringList{folder + "/./util.c", folder + "/./main.cpp"}));
  // Opening the project's files sets the language code to 2.
  EXPECT_EQ(GlobalConfig.Language, 2);
  // No C modules are supplied: each window says so and keeps its source.
  const std::string modules = AppDir + "Languages/C/";
  EXPECT_EQ(messages_.Texts(), (std::vector<std::string>(2, "GetReserves False!\r\r" + modules + "KxReserve.so")));
  EXPECT_EQ(form_->ActiveView()->SynEdit->text(), "int util(void) { return 1; }\n");
}

TEST_F(MainWindowTest, AFileOrProjectThatFailsIsReportedAndTheOtherFilesStillOpen) {
  // plain.php opens even though its analysis fails, and broken.dsp is a folder. Messages come in
  // the order of the names, and b still opens in front.
  const QString plain = Write("plain.php", "no code region\n"), b = Write("b.php", kPhpB);
  fs::create_directory(dir_.File("broken.dsp"));
  Open({plain, QString::fromStdString(dir_.File("broken.dsp")), b});
  EXPECT_EQ(ViewFiles(), (QStringList{b, plain}));
  const std::vector<std::string> texts = messages_.Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NE(texts[0].find(plain.toStdString()), std::string::npos) << texts[0];  // the analysis error
  EXPECT_EQ(texts[1], "Cannot read " + dir_.File("broken.dsp") + ": it is a folder, not a regular file");
  EXPECT_TRUE(form_->ActiveView()->DocumentUsable());
}

TEST_F(MainWindowTest, TheLanguageCodeFollowsEachOpenedFile) {
  const struct {
    const char* File;
    uint8_t Language;
  } steps[] = {{"Prog.java", 1}, {"notes.txt", 1}, {"page.php", 3}, {"README", 3}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.File);
    Open({Write(step.File, "<?php\necho 1;\n")});
    EXPECT_EQ(GlobalConfig.Language, step.Language);
    EXPECT_EQ(form_->ActiveView()->ViewConfig.Language, step.Language);
  }
}

TEST_F(MainWindowTest, ZoomStopsAtItsLimitsAndRedrawsEveryWindow) {
  Open({Write("a.php", kPhpA), Write("b.php", kPhpB)});
  // True when every window's last layout used the given scale, that is, when a zoom redrew them
  // all.
  const auto allDrawnAt = [&](float scale) {
    for (TForm_View* view : form_->Views())
      if (view->LastLayout.Scale != scale) return false;
    return true;
  };
  ASSERT_TRUE(allDrawnAt(1.0f));
  int steps = 0;
  // Zoom in multiplies by 1.25, giving 1.25, 1.56, 1.95, 2.44 and 3.05, so the fifth step is the
  // first to reach 3.0.
  for (; steps < 10 && GlobalConfig.Scale < 3.0f; ++steps) form_->MenuItem_ZoomIn->trigger();
  EXPECT_EQ(steps, 5);
  EXPECT_TRUE(allDrawnAt(GlobalConfig.Scale));
  // At or above 3.0 zoom in changes nothing, so the scale stays at 1.25 to the fifth power,
  // 3.0517578.
  form_->MenuItem_ZoomIn->trigger();
  EXPECT_FLOAT_EQ(GlobalConfig.Scale, 3.0517578f);
  float before = 0;
  // Zoom out is repeated until the scale stops changing.
  while (before != GlobalConfig.Scale) {
    before = GlobalConfig.Scale;
    form_->MenuItem_ZoomOut->trigger();
  }
  // The lower limit is the step where a base-height row drops below 5 pixels. With BaseHeight 20
  // that is 1.25 to the minus seventh, about 0.21, giving 4.2 pixels, while one step up gives 5.2.
  EXPECT_LT(GlobalConfig.BaseHeight * GlobalConfig.Scale, 5.0f);
  EXPECT_GE(GlobalConfig.BaseHeight * GlobalConfig.Scale * 1.25f, 5.0f);
  EXPECT_TRUE(allDrawnAt(GlobalConfig.Scale));
}

TEST_F(MainWindowTest, OptionsReachOpenWindowsAtTheirNextRedraw) {
  Open({Write("b.php", kPhpB)});
  TForm_View* view = form_->ActiveView();
  ASSERT_NE(view, nullptr);
  // OK writes Main.ini into the scratch folder, not beside the program.
  const std::string programDir = AppDir;
  AppDir = dir_.Path().string() + "/";
  platform::ModalDialogRecorder dialogs;
  // The recorder runs this answer in place of the modal wait: it sets the line colour to blue,
  // held in the highest byte, and presses OK.
  dialogs.Answer([](QDialog& dialog) {
    dialog.show();
    auto& options = static_cast<TForm_Options&>(dialog);
    options.ColorComboBox_Line->SetColor(0xFF0000);  // blue
    options.Button_OK->click();
  });
  form_->MenuItem_Options->trigger();
  EXPECT_EQ(dialogs.Shown(), std::vector<QString>{"Form_Options"});
  AppDir = programDir;
  ASSERT_EQ(GlobalConfig.Color_Line, 0xFF0000);
  // 0xFF0000 is stored in Main.ini as the decimal 16711680.
  EXPECT_NE(ReadBytes(dir_.File("Main.ini")).find("Color_Line=16711680"), std::string::npos);

  // The window takes the new colour at its next redraw, which the tree click starts. The image
  // then has many blue line pixels and no dark red ones.
  view->TreeViewClick();
  int blue = 0, darkRed = 0;
  for (int y = 0; y < view->Image.height(); ++y)
    for (int x = 0; x < view->Image.width(); ++x) {
      const QColor c = view->Image.Whole().pixelColor(x, y);
      blue += c.blue() > 200 && c.red() < 60 && c.green() < 60;
      darkRed += c.red() > 80 && c.green() < 40 && c.blue() < 40;
    }
  EXPECT_GT(blue, 100);
  EXPECT_EQ(darkRed, 0);
}

TEST_F(MainWindowTest, HelpOpensTheHelpFileBesideTheProgramOrSaysItIsMissing) {
  platform::DesktopRecorder desktop;
  AppDir = dir_.Path().string() + "/";
  // AppDir points at an empty scratch folder, so Help.chm is missing: one Information box names
  // its path and nothing is opened.
  form_->MenuItem_Content->trigger();
  const std::string help = AppDir + "Help.chm";
  ASSERT_EQ(messages_.Texts(), (std::vector<std::string>{"Can not found the " + help}));
  EXPECT_EQ(messages_.Requests()[0].Caption, "Information");
  EXPECT_TRUE(desktop.Opened().empty());
  // Once the file exists, Content opens it as a local file URL and Home Page opens an https
  // address; the message count stays at one.
  WriteBytes(help, "ITSF");
  form_->MenuItem_Content->trigger();
  form_->MenuItem_HomePage->trigger();
  ASSERT_EQ(desktop.Opened().size(), 2u);
  EXPECT_EQ(desktop.Opened()[0], QUrl::fromLocalFile(QString::fromStdString(help)));
  EXPECT_EQ(desktop.Opened()[1].scheme(), "https");
  EXPECT_EQ(messages_.Requests().size(), 1u);
}

TEST_F(MainWindowTest, ShowLineNumbersFlipsTheGutterOfEveryWindowAndOfNewOnes) {
  Open({Write("a.php", kPhpA)});
  // The setting is kept and applied to b's window when it opens later; margin 0 holds the line
  // numbers.
  form_->MenuItem_ShowLineNumbers->trigger();
  EXPECT_TRUE(form_->MenuItem_ShowLineNumbers->isChecked());
  Open({Write("b.php", kPhpB)});
  for (TForm_View* view : form_->Views()) EXPECT_GT(view->SynEdit->marginWidth(0), 0);
  form_->MenuItem_ShowLineNumbers->trigger();
  for (TForm_View* view : form_->Views()) EXPECT_EQ(view->SynEdit->marginWidth(0), 0);
}

TEST_F(MainWindowTest, FullExpandAndCollapseActOnTheSelectedNode) {
  Open({Write("a.php", kPhpA)});
  TForm_View* view = form_->ActiveView();
  // The node selected after opening is the one the two commands act on.
  QTreeWidgetItem* function = view->TreeView->currentItem();
  ASSERT_NE(function, nullptr);
  form_->MenuItem_FullExpand->trigger();
  // Counts the nodes in a subtree that have children but are collapsed; zero means the subtree is
  // fully expanded.
  const std::function<int(QTreeWidgetItem*)> collapsedBelow = [&](QTreeWidgetItem* item) {
    int count = item->childCount() > 0 && !item->isExpanded();
    for (int i = 0; i < item->childCount(); ++i) count += collapsedBelow(item->child(i));
    return count;
  };
  EXPECT_EQ(collapsedBelow(function), 0);
  const QSize expanded = view->Image.size();
  form_->MenuItem_FullCollapse->trigger();
  EXPECT_FALSE(function->isExpanded());
  // Collapsing shortens the drawn chart, so the image is redrawn from the tree.
  EXPECT_LT(view->Image.height(), expanded.height());
  // Full collapse on the top-level item leaves that item expanded.
  view->TreeView->setCurrentItem(view->TreeView->topLevelItem(0));
  form_->MenuItem_FullCollapse->trigger();
  EXPECT_TRUE(view->TreeView->topLevelItem(0)->isExpanded());
}

TEST_F(MainWindowTest, WindowCommandsFollowTheOrderOfActivation) {
  const QString a = Write("a.php", kPhpA), b = Write("b.php", kPhpB), c = Write("c.php", kPhpA);
  Open({a, b, c});
  ASSERT_EQ(ViewFiles(), (QStringList{c, b, a}));
  // Next Window brings the backmost window, a, to the front.
  form_->MenuItem_NextWindow->trigger();
  EXPECT_EQ(ViewFiles(), (QStringList{a, c, b}));
  form_->MenuItem_TileVertically->trigger();
  const QList<TForm_View*> views = form_->Views();
  EXPECT_EQ(views[0]->geometry().left(), 0);
  // Tile Vertically places the windows side by side from the left edge in front-to-back order, and
  // Tile Horizontally stacks them from the top.
  EXPECT_LT(views[0]->geometry().right(), views[1]->geometry().left());
  EXPECT_LT(views[1]->geometry().right(), views[2]->geometry().left());
  form_->MenuItem_TileHorizontally->trigger();
  EXPECT_EQ(views[0]->geometry().top(), 0);
  EXPECT_LT(views[0]->geometry().bottom(), views[1]->geometry().top());
  // Tiling leaves the order of activation unchanged.
  EXPECT_EQ(ViewFiles(), (QStringList{a, c, b}));
}

TEST_F(MainWindowTest, CloseAllRunsEachSavePromptAndACancelKeepsOnlyThatWindow) {
  const QString a = Write("a.php", kPhpA), b = Write("b.php", kPhpB);
  Open({a, b});
  for (TForm_View* view : form_->Views()) view->SynEdit->append("echo 1;\n");
  messages_.Answer(MessageAnswer::Cancel);  // a, the least recent, is asked first
  messages_.Answer(MessageAnswer::No);
  form_->MenuItem_CloseAll->trigger();
  ASSERT_EQ(messages_.Requests().size(), 2u);
  EXPECT_NE(messages_.Texts()[0].find(a.toStdString()), std::string::npos);
  // a's Cancel keeps its window but does not stop the others: b's No closes b without saving.
  EXPECT_EQ(ViewFiles(), (QStringList{a}));
  messages_.Answer(MessageAnswer::Cancel);
  // Closing the main window runs a's prompt again; Cancel there refuses the close and keeps a.
  EXPECT_FALSE(form_->close());
  EXPECT_EQ(ViewFiles(), (QStringList{a}));
}

// Exit with c.php and a.php edited and b.php unchanged, window order c, b, a: every save prompt runs
// before any window closes.
struct ExitCase {
  const char* Name;
  std::vector<MessageAnswer> Answers;  // to the prompts of c, then a
  bool SaveOfCFails;                   // c holds a character its Latin-1 file cannot
  std::vector<std::string> Messages;   // a part of each message box's text, in order
  bool Closed;                         // the main window closed, and every document window with it
  bool CSaved, ASaved;
};

// Prints the case's name in gtest messages instead of its bytes.
void PrintTo(const ExitCase& exitCase, std::ostream* out) { *out << exitCase.Name; }

class ExitTest : public MainWindowTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitTest, AsksEveryEditedWindowFirstAndARefusalKeepsThemAllOpen) {
  const ExitCase& c = GetParam();
  const std::string latin1 = "<?php\necho 'caf\xE9';\n";
  const QString a = Write("a.php", kPhpA), b = Write("b.php", kPhpB), cFile = Write("c.php", latin1);
  Open({a, b, cFile});
  const QList<TForm_View*> views = form_->Views();
  ASSERT_EQ(ViewFiles(), (QStringList{cFile, b, a}));
  // views[0] is c and views[2] is a. b stays unchanged and so is never asked about.
  views[0]->SynEdit->append(c.SaveOfCFails ? QString::fromUtf8("echo '\xE4\xB8\xAD';\n") : "echo 'c';\n");
  views[2]->SynEdit->append("echo 'a';\n");
  for (MessageAnswer answer : c.Answers) messages_.Answer(answer);

  form_->MenuItem_Exit->trigger();
  // The main window hides only when every prompt let its window go.
  EXPECT_EQ(form_->isVisible(), !c.Closed);

  const std::vector<std::string> texts = messages_.Texts();
  ASSERT_EQ(texts.size(), c.Messages.size());
  // Each message must contain its fragment, which for a prompt is the file's name.
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_NE(texts[i].find(c.Messages[i]), std::string::npos) << texts[i];
  if (c.Closed) {
    EXPECT_TRUE(form_->Views().isEmpty());
  } else {
    EXPECT_EQ(ViewFiles(), (QStringList{cFile, b, a}));
    EXPECT_EQ(views[0]->SynEdit->isModified(), !c.CSaved);
    EXPECT_TRUE(views[2]->SynEdit->isModified());
  }
  // c's file gains the appended line only when its save went through.
  EXPECT_EQ(ReadBytes(cFile.toStdString()), c.CSaved ? latin1 + "echo 'c';\n" : latin1);
  EXPECT_EQ(ReadBytes(a.toStdString()), c.ASaved ? std::string(kPhpA) + "echo 'a';\n" : kPhpA);
}

using enum MessageAnswer;
// A Cancel or a failed save stops the exit at once: later windows are not asked, and a window
// saved before the stop stays saved but open. Only answering every prompt with Yes or No closes
// the main window.
INSTANTIATE_TEST_SUITE_P(
    MainWindowTest, ExitTest,
    ::testing::Values(
        ExitCase{"CancelOnTheFirstPrompt", {Cancel}, false, {"/c.php"}, false, false, false},
        ExitCase{
            "CancelOnTheSecondKeepsTheWindowsBeforeIt", {No, Cancel}, false, {"/c.php", "/a.php"}, false, false, false},
        ExitCase{"YesThenCancelKeepsTheSavedWindow", {Yes, Cancel}, false, {"/c.php", "/a.php"}, false, true, false},
        ExitCase{"AFailedSaveStopsLikeACancel", {Yes}, true, {"/c.php", "encoding"}, false, false, false},
        ExitCase{"NoToBothClosesEveryWindowAskingEachOnce", {No, No}, false, {"/c.php", "/a.php"}, true, false, false},
        ExitCase{"YesToBothSavesBothAndCloses", {Yes, Yes}, false, {"/c.php", "/a.php"}, true, true, true}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.Name); });

}  // namespace
