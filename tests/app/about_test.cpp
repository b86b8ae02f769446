// The about box: the languages ticked by the modules present, its links, closing it, and the
// Help > About command.
#include "About.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "MainWindowFixture.h"
#include "ModalDialogSeam.h"

namespace {

// Sends a left press and then a release at one widget-local point, with the matching global
// position, straight to the widget so both are handled before this returns.
void Click(QWidget* widget, QPoint at) {
  const QPointF local(at), global(widget->mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
  QCoreApplication::sendEvent(widget, &release);
}

// Texts of the checked items, in list order.
QStringList TickedItems(const QListWidget* list) {
  QStringList ticked;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->checkState() == Qt::Checked) ticked << list->item(i)->text();
  return ticked;
}

// Makes dir a program folder whose PHP folder holds the named modules of the build tree's, and
// points AppDir at it.
void CopyProgram(const ScratchDir& dir, const std::vector<std::string>& phpModules) {
  const fs::path from = fs::path(std::getenv("ORVANE_BIN_DIR")) / "Languages" / "PHP";
  const fs::path to = dir.Path() / "Languages" / "PHP";
  // The PHP folder is made even when no module is copied, so the "no module" case still has the
  // folder, only empty.
  fs::create_directories(to);
  for (const std::string& module : phpModules)
    fs::copy_file(from / module, to / module, fs::copy_options::overwrite_existing);
  AppDir = dir.Path().string() + "/";
}

// Tests on a bare about box, without the main window; each test may point AppDir at its scratch
// program folder.
class AboutBox : public ::testing::Test {
 protected:
  void TearDown() override { AppDir = savedAppDir_; }

  // Initialised when the fixture is built, before any test body runs CopyProgram, so TearDown puts
  // back the AppDir in force before the test.
  const std::string savedAppDir_ = AppDir;
  ScratchDir dir_;
};

TEST_F(AboutBox, ListsTheTwelveLanguagesAsWritten) {
  TForm_About about;
  QStringList items;
  for (int i = 0; i < about.CheckListBox->count(); ++i) items << about.CheckListBox->item(i)->text();
  EXPECT_EQ(items,
            (QStringList{"Java       ", "C          ", "PHP        ", "Cpp        ", "VB         ", "C#     ",
                         "Python     ", "JavaScript ", "Perl       ", "Ruby       ", "Delphi     ", "PLSQL      "}));
}

// Only the case with both modules present ticks PHP; either module alone ticks nothing.
TEST_F(AboutBox, TicksTheLanguagesWhoseTwoModulesArePresentEachTimeItIsShown) {
  const struct {
    const char* Name;
    std::vector<std::string> Modules;
    QStringList Ticked;
  } cases[] = {
      {"both PHP modules", {"KxReserve.so", "KxXML.so"}, {"PHP        "}},
      {"the builder alone", {"KxXML.so"}, {}},
      {"the scanner alone", {"KxReserve.so"}, {}},
      {"no module", {}, {}},
  };
  TForm_About about;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Clearing the previous case's modules first means each case sees exactly its own; the same
    // box is shown again, so the ticks are worked out again on each show.
    fs::remove_all(dir_.Path() / "Languages");
    CopyProgram(dir_, c.Modules);
    about.show();
    EXPECT_EQ(TickedItems(about.CheckListBox), c.Ticked);
    about.close();
  }
}

TEST_F(AboutBox, ClickingAnItemChangesNothing) {
  CopyProgram(dir_, {"KxReserve.so", "KxXML.so"});
  TForm_About about;
  about.show();
  for (int row : {0, 2}) {
    const QRect item = about.CheckListBox->visualItemRect(about.CheckListBox->item(row));
    // Rows 0 and 2 are Java (unticked) and PHP (ticked), so clicks on the check box and on the
    // text are tried against both states.
    Click(about.CheckListBox->viewport(), QPoint(6, item.center().y()));  // on the check box
    Click(about.CheckListBox->viewport(), item.center());
  }
  EXPECT_EQ(TickedItems(about.CheckListBox), QStringList{"PHP        "});
}

TEST_F(AboutBox, TheTwoLinksOpenTheHomePageAndAMailToSupport) {
  platform::DesktopRecorder desktop;
  TForm_About about;
  about.show();
  // A point just inside each label's top-left corner.
  Click(about.Label_Website, {4, 4});
  Click(about.Label_Mail, {4, 4});
  Click(about.Label7, {4, 4});  // the credit only looks like a link
  EXPECT_EQ(about.Label7->text(), "QScintilla");
  // Exactly two opens, in click order; the credit label adds none.
  EXPECT_EQ(desktop.Opened(),
            (std::vector<QUrl>{QUrl("https://orvane.example.org/"), QUrl("mailto:support@orvane.example.org")}));
  // Following a link leaves the box open.
  EXPECT_TRUE(about.isVisible());
}

TEST_F(AboutBox, OkEnterAndTheCloseButtonCloseIt) {
  const struct {
    const char* Name;
    std::function<void(TForm_About&)> Close;
  } ways[] = {
      {"OK button", [](TForm_About& about) { about.OKButton->click(); }},
      {"Enter",
       [](TForm_About& about) {
         QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
         QCoreApplication::sendEvent(&about, &enter);
       }},
      {"close button", [](TForm_About& about) { about.close(); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.Name);
    // A fresh box for each way, so one way's closing cannot hide another's failure.
    TForm_About about;
    about.show();
    way.Close(about);
    EXPECT_FALSE(about.isVisible());
  }
}

TEST_F(MainWindowTest, AboutShowsTheBoxModallyWithTheLabelsFilledAtStartUp) {
  platform::ModalDialogRecorder dialogs;
  QStringList labels;
  // The recorder runs this in place of the modal loop: the labels are read while the box is up,
  // and accept ends it.
  dialogs.Answer([&](QDialog& shown) {
    auto& about = static_cast<TForm_About&>(shown);
    labels = {about.windowTitle(), about.Label_Name->text(), about.Label_Ver->text(), about.Label_Website->text(),
              about.Label_Mail->text()};
    about.accept();
  });
  ASSERT_TRUE(form_->MenuItem_About->isEnabled());
  form_->MenuItem_About->trigger();
  // The recorder names each shown dialog by its object name.
  EXPECT_EQ(dialogs.Shown(), std::vector<QString>{"Form_About"});
  EXPECT_EQ(labels,
            (QStringList{"About ", "Orvane", "v2.0", "https://orvane.example.org/", "support@orvane.example.org"}));
}

}  // namespace
