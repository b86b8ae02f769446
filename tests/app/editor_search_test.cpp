// Searching an editor: case, whole words, direction, entire scope, the selection, searching again,
// and what follows when nothing is found.
#include "EditorSearch.h"

#include <Qsci/qsciscintilla.h>

#include <gtest/gtest.h>

#include "BeepSeam.h"
#include "MessageSeam.h"

namespace {

// Positions: "Two" 4, "two" 8, "twofold" 12, line break 19, "two" 20, "TWO" 24, end 31.
constexpr const char* kText = "one Two two twofold\ntwo TWO end";

// An anchor and caret pair of byte positions; the defaulted comparison lets EXPECT_EQ check a
// whole selection, and backward finds leave the caret at the start, so the "TWO" at 24 reads {27,
// 24}.
struct Span {
  long Anchor, Caret;
  bool operator==(const Span&) const = default;
};

// Googletest picks this overload up by argument lookup, so a failing comparison prints "anchor 4,
// caret 7" instead of raw bytes.
void PrintTo(const Span& span, std::ostream* out) { *out << "anchor " << span.Anchor << ", caret " << span.Caret; }

// Each test gets a fresh editor holding kText; the recorders collect the beeps and message
// requests the search makes while the fixture lives, so counts start at zero in every test.
class EditorSearchTest : public ::testing::Test {
 protected:
  void SetUp() override { editor_.setText(kText); }

  // SCI_SETSEL takes the anchor first and the caret second: {31, 9} selects back from the end with
  // the caret at 9.
  void Select(Span span) { editor_.SendScintilla(QsciScintilla::SCI_SETSEL, span.Anchor, span.Caret); }
  Span Selection() {
    return {editor_.SendScintilla(QsciScintilla::SCI_GETANCHOR),
            editor_.SendScintilla(QsciScintilla::SCI_GETCURRENTPOS)};
  }

  QsciScintilla editor_;
  EditorSearch search_;
  platform::BeepRecorder beeps_;
  platform::MessageRecorder messages_;
};

// Sets each flag named by pointer to member and leaves the rest at their defaults, e.g.
// Options({&S::Backward, &S::CaseSensitive}) turns on exactly those two.
SearchOptions Options(std::initializer_list<bool SearchOptions::*> set) {
  SearchOptions options;
  for (bool SearchOptions::*option : set) options.*option = true;
  return options;
}

using S = SearchOptions;

// Traced on kText: match case from 0 skips "Two" at 4 and finds 8; from 9 the word at 8 has
// already begun, so "twofold" at 12 comes next, or 20 with whole words; entire scope ignores the
// caret and starts at the top, or at the end when backward.
TEST_F(EditorSearchTest, FindsAndSelectsTheNextOccurrenceAsTheOptionsSay) {
  const struct {
    const char* Name;
    Span Before;
    SearchOptions Options;
    Span After;  // a found occurrence; backward the caret stands at its start
  } cases[] = {
      {"forward, any case", {0, 0}, {}, {4, 7}},
      {"forward, match case", {0, 0}, Options({&S::CaseSensitive}), {8, 11}},
      {"forward from inside a word", {9, 9}, {}, {12, 15}},
      {"forward, whole words", {9, 9}, Options({&S::WholeWords}), {20, 23}},
      {"forward from a selection's caret", {31, 9}, {}, {12, 15}},
      {"backward, any case", {31, 31}, Options({&S::Backward}), {27, 24}},
      {"backward, match case", {31, 31}, Options({&S::Backward, &S::CaseSensitive}), {23, 20}},
      {"backward, whole words", {20, 20}, Options({&S::Backward, &S::WholeWords}), {11, 8}},
      {"entire scope from the middle", {25, 25}, Options({&S::EntireScope}), {4, 7}},
      {"entire scope backward from the middle",
       {5, 5},
       Options({&S::EntireScope, &S::Backward, &S::CaseSensitive}),
       {23, 20}},
      {"in the selection", {8, 19}, Options({&S::SelectedOnly, &S::EntireScope}), {8, 11}},
      {"in the selection backward", {8, 19}, Options({&S::SelectedOnly, &S::Backward}), {15, 12}},
      {"selected only without a selection searches on", {9, 9}, Options({&S::SelectedOnly}), {12, 15}},
  };
  // The cases share one editor; each sets its own selection first, so none depends on what the
  // previous one found.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Select(c.Before);
    EXPECT_TRUE(search_.Search(editor_, "two", c.Options));
    EXPECT_EQ(Selection(), c.After);
  }
  EXPECT_EQ(beeps_.Count(), 0);
  EXPECT_TRUE(messages_.Requests().empty());
}

TEST_F(EditorSearchTest, EntireScopeBackwardStartsAtTheEndOfATextWithWideCharacters) {
  editor_.setText("two é\ntwo 中文");  // the end lies further in bytes than in characters
  Select({0, 0});
  EXPECT_TRUE(search_.Search(editor_, "two", Options({&S::EntireScope, &S::Backward})));
  int line = -1, index = -1;
  editor_.getCursorPosition(&line, &index);
  EXPECT_EQ(line, 1);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(editor_.selectedText(), "two");
}

// A forward search collapses to the end of a selection, a backward one to its start; "twofold" in
// 12..19 holds "two" but no whole word.
TEST_F(EditorSearchTest, NothingFoundBeepsCollapsesTheSelectionAndSaysSo) {
  const struct {
    const char* Name;
    QString Text;
    Span Before;
    SearchOptions Options;
    long Caret;  // nothing selected afterwards
  } cases[] = {
      {"forward past the last occurrence", "two", {25, 25}, Options({&S::CaseSensitive}), 25},
      {"forward with a selection: its end", "two", {31, 24}, Options({&S::CaseSensitive}), 31},
      {"backward with a selection: its start", "two", {1, 3}, Options({&S::Backward}), 1},
      {"whole words inside the selection", "two", {12, 19}, Options({&S::SelectedOnly, &S::WholeWords}), 19},
      {"whole words inside the selection backward",
       "two",
       {19, 12},
       Options({&S::SelectedOnly, &S::WholeWords, &S::Backward}),
       12},
      {"the empty text", "", {4, 7}, {}, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Beeps accumulate across cases, so each case compares against the count it started with.
    const int beeps = beeps_.Count();
    Select(c.Before);
    EXPECT_FALSE(search_.Search(editor_, c.Text, c.Options));
    EXPECT_EQ(Selection(), (Span{c.Caret, c.Caret}));
    EXPECT_EQ(beeps_.Count(), beeps + 1);
    ASSERT_FALSE(messages_.Requests().empty());
    // The text must match exactly, including the carriage returns and the five spaces on each
    // side.
    EXPECT_EQ(messages_.Requests().back().Text,
              "\r     Search string '" + c.Text.toStdString() + "' not found!     \r");
  }
  EXPECT_EQ(messages_.Requests().size(), std::size(cases));
}

// The backward whole-word run skips "twofold"; the selection run stops at 19, the end of the first
// selection, even though each find has since replaced it.
TEST_F(EditorSearchTest, SearchingAgainGoesOnAfterTheLastOccurrenceUntilNoneIsLeft) {
  const struct {
    const char* Name;
    Span Before;
    SearchOptions Options;
    std::vector<Span> Found;
    long Caret;  // after the last search again failed
  } cases[] = {
      {"forward", {0, 0}, {}, {{4, 7}, {8, 11}, {12, 15}, {20, 23}, {24, 27}}, 27},
      {"backward", {31, 31}, Options({&S::Backward, &S::WholeWords}), {{27, 24}, {23, 20}, {11, 8}, {7, 4}}, 4},
      {"entire scope", {25, 25}, Options({&S::EntireScope, &S::CaseSensitive}), {{8, 11}, {12, 15}, {20, 23}}, 23},
      {"in the first selection", {0, 19}, Options({&S::SelectedOnly}), {{4, 7}, {8, 11}, {12, 15}}, 19},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Select(c.Before);
    const int beeps = beeps_.Count();
    for (size_t i = 0; i < c.Found.size(); ++i) {
      SCOPED_TRACE(i);
      // Only the first find is a plain Search; the rest must continue from the last occurrence.
      EXPECT_TRUE(i == 0 ? search_.Search(editor_, "two", c.Options) : search_.SearchAgain(editor_, "two", c.Options));
      EXPECT_EQ(Selection(), c.Found[i]);
    }
    EXPECT_FALSE(search_.SearchAgain(editor_, "two", c.Options));
    EXPECT_EQ(Selection(), (Span{c.Caret, c.Caret}));
    EXPECT_EQ(beeps_.Count(), beeps + 1);
  }
}

// Searching again continues only while the last occurrence is still selected; otherwise it behaves
// like a new search.
TEST_F(EditorSearchTest, SearchingAgainStartsAfreshWhereTheLastOccurrenceIsNoLongerSelected) {
  const SearchOptions entireScope = Options({&S::EntireScope});
  ASSERT_TRUE(search_.Search(editor_, "two", entireScope));
  EXPECT_EQ(Selection(), (Span{4, 7}));
  Select({12, 12});  // the user moved on: entire scope starts at the top again
  EXPECT_TRUE(search_.SearchAgain(editor_, "two", entireScope));
  EXPECT_EQ(Selection(), (Span{4, 7}));

  QsciScintilla other;
  other.setText("two");
  EXPECT_TRUE(search_.SearchAgain(other, "two", {}));  // another editor: a search of its own
  EXPECT_EQ(other.selectedText(), "two");

  // After a failure, searching again searches anew and fails again.
  Select({25, 25});
  EXPECT_FALSE(search_.Search(editor_, "two", Options({&S::CaseSensitive})));
  EXPECT_FALSE(search_.SearchAgain(editor_, "two", Options({&S::CaseSensitive})));
  // One beep and one message per failure: the repeated search fails afresh and does not stay
  // silent.
  EXPECT_EQ(beeps_.Count(), 2);
  EXPECT_EQ(messages_.Requests().size(), 2u);
}

}  // namespace
