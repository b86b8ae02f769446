// Search > Find .. and Search Again on the active document window, with the search dialog scripted
// through the seam.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "BeepSeam.h"
#include "MainWindowFixture.h"
#include "ModalDialogSeam.h"
#include "SearchText.h"

namespace {

// A fixture that drives the main window's Find and Search Again menu items. The modal dialogs and
// the beeps are recorded so that each test can script the dialog and count the failures.
class SearchCommands : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    delete Form_Search;  // each test starts with the dialog as the program starts it
    // Resetting the pointer after delete keeps any later code from reaching the freed form.
    Form_Search = nullptr;
  }

  // Find, the dialog answered by step.
  void Find(std::function<void(TForm_Search&)> step) {
    // The answer is queued before the menu item fires because the dialog runs modally inside
    // trigger(). The cast assumes that the modal dialog shown by Find is the search form.
    dialogs_.Answer([step](QDialog& shown) { step(static_cast<TForm_Search&>(shown)); });
    form_->MenuItem_Find->trigger();
  }

  // Find with text typed in the dialog and OK pressed.
  void Find(const QString& text) {
    Find([text](TForm_Search& dialog) {
      dialog.ComboBox_SearchText->setEditText(text);
      dialog.btnOK->click();
    });
  }

  // Reads the combo box items from index 0 up, so the list compares directly with the newest-first
  // order that AddToHistory gives.
  static QStringList History() {
    QStringList items;
    for (int i = 0; i < SearchForm().ComboBox_SearchText->count(); ++i)
      items << SearchForm().ComboBox_SearchText->itemText(i);
    return items;
  }

  QString Selected() const { return form_->ActiveView()->SynEdit->selectedText(); }

  platform::ModalDialogRecorder dialogs_;
  platform::BeepRecorder beeps_;
};

// AddToHistory is tested on its own here, with no window. Example: "abc", "xyz", then "ABC". "ABC"
// equals "abc" when case is ignored, so the old entry is dropped and the new spelling goes on top,
// giving {"ABC", "xyz"}.
TEST(SearchHistory, NewestFirstWithoutCaseDuplicates) {
  const struct {
    const char* Name;
    QStringList Searched;
    QStringList History;
  } cases[] = {
      {"one text", {"abc"}, {"abc"}},
      {"a new spelling replaces the old one at the top", {"abc", "xyz", "ABC"}, {"ABC", "xyz"}},
      {"the same text again moves to the top", {"abc", "xyz", "abc"}, {"abc", "xyz"}},
      {"no size limit",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"},
       {"11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    QStringList history;
    // Each call takes the previous list and returns the next one, so the cases feed the history
    // through in the order the texts were searched.
    for (const QString& text : c.Searched) history = AddToHistory(history, text);
    EXPECT_EQ(history, c.History);
  }
}

// With no document open, neither command shows the dialog or beeps.
TEST_F(SearchCommands, FindWithoutADocumentShowsNoDialog) {
  form_->MenuItem_Find->trigger();
  form_->MenuItem_SearchAgain->trigger();
  EXPECT_TRUE(dialogs_.Shown().empty());
  EXPECT_EQ(beeps_.Count(), 0);
}

TEST_F(SearchCommands, OkKeepsTheTextInTheHistoryAndCancelChangesNothing) {
  Open({Write("a.php", kPhpA)});
  // Three searches confirmed with OK; the third matches the first apart from case and so replaces
  // it.
  for (const char* text : {"abc", "xyz", "ABC"}) Find(text);
  EXPECT_EQ(History(), (QStringList{"ABC", "xyz"}));
  EXPECT_EQ(SearchForm().SearchText(), "ABC");
  Find([](TForm_Search& dialog) {
    dialog.ComboBox_SearchText->setEditText("qqq");
    dialog.btnCancel->click();
  });
  Find("");  // an empty text is searched, not kept
  EXPECT_EQ(History(), (QStringList{"ABC", "xyz"}));
  // Five dialogs were shown: three searches, the cancelled one and the empty one.
  EXPECT_EQ(dialogs_.Shown(), std::vector<QString>(5, "Form_Search"));
}

TEST_F(SearchCommands, FindSearchesTheActiveEditorAndTheDialogKeepsItsState) {
  Open({Write("a.php", kPhpA), Write("c.php", "<?php\necho 1;\necho 2;\n")});
  ASSERT_TRUE(form_->ActiveView()->FileName.endsWith("c.php"));
  // The caret is put on the third line (lines count from 0). The backward search must therefore
  // find the "echo" on the line above it.
  form_->ActiveView()->SynEdit->setCursorPosition(2, 0);
  Find([](TForm_Search& dialog) {
    dialog.ComboBox_SearchText->setEditText("ECHO");
    dialog.CheckBox_WholeWords->setChecked(true);
    dialog.RadioButton_Backward->setChecked(true);
    dialog.btnOK->click();
  });
  int line = -1, index = -1;
  form_->ActiveView()->SynEdit->getCursorPosition(&line, &index);
  // "ECHO" finds "echo" because case sensitivity is off, and the selection holds the document's
  // own spelling.
  EXPECT_EQ(Selected(), "echo");
  EXPECT_EQ(line, 1);  // the echo above the caret, in the active window

  SearchOptions seen;
  // The second dialog opens with the last search's text and options. It is cancelled so that only
  // the restored state is read.
  Find([&seen](TForm_Search& dialog) {
    seen = dialog.Options();
    EXPECT_EQ(dialog.SearchText(), "ECHO");
    dialog.btnCancel->click();
  });
  EXPECT_TRUE(seen.WholeWords && seen.Backward);
  EXPECT_FALSE(seen.CaseSensitive || seen.EntireScope || seen.SelectedOnly);
}

TEST_F(SearchCommands, SearchAgainDoesNothingBeforeAnySearch) {
  Open({Write("a.php", kPhpA)});
  form_->MenuItem_SearchAgain->trigger();
  EXPECT_TRUE(dialogs_.Shown().empty());
  EXPECT_EQ(beeps_.Count(), 0);
  EXPECT_TRUE(messages_.Requests().empty());
}

// After one Find, three Search Again calls show no further dialog and add nothing to the history.
// The two that fail each beep and show the same not-found message.
TEST_F(SearchCommands, SearchAgainGoesOnWithoutTheDialogAndRepeatsAFailure) {
  Open({Write("a.php", kPhpA)});
  Find("echo");
  EXPECT_EQ(Selected(), "echo");
  form_->MenuItem_SearchAgain->trigger();
  form_->MenuItem_SearchAgain->trigger();
  form_->MenuItem_SearchAgain->trigger();
  EXPECT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(History(), QStringList{"echo"});
  EXPECT_EQ(beeps_.Count(), 2);
  EXPECT_EQ(messages_.Texts(), std::vector<std::string>(2, "\r     Search string 'echo' not found!     \r"));
}

// An empty text is still searched and fails: one beep and a message naming ''. Since it is not
// kept, Search Again has nothing to repeat and adds no beep.
TEST_F(SearchCommands, AnEmptyTextBeepsAndNamesNothing) {
  Open({Write("a.php", kPhpA)});
  Find("");
  EXPECT_EQ(beeps_.Count(), 1);
  EXPECT_EQ(messages_.Texts(), std::vector<std::string>{"\r     Search string '' not found!     \r"});
  form_->MenuItem_SearchAgain->trigger();  // nothing to search again
  EXPECT_EQ(beeps_.Count(), 1);
}

}  // namespace
