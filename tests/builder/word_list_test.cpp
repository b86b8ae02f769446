/*
 * Checks the word-list helpers on small hand-made lists: stepping to the next or previous word
 * while skipping some kinds, finding a kind or a case label from an index, and copying an
 * inclusive byte range out of the text. Words gives each word a one-byte span at even offsets, so
 * only the kinds matter.
 */
#include "WordList.h"

#include <gtest/gtest.h>

#include <vector>

#include "MessageSeam.h"

namespace {

std::vector<TKxWord> Words(std::initializer_list<int> kinds) {
  std::vector<TKxWord> words;
  int32_t pos = 0;
  for (int kind : kinds) {
    words.push_back(TKxWord{int16_t(kind), pos, pos, 0});
    pos += 2;
  }
  return words;
}

}  // namespace

// The cases show that indices 0, 2, 5 and 6 are skipped and 1, 3 and 4 are not; High is 6, so from
// 4 both later words are skipped and NextValidID stops at High.
TEST(WordList, Navigation) {
  //                               0    1  2    3    4  5    6
  std::vector<TKxWord> words = Words({101, 7, 102, 301, 1, 401, 103});
  struct Case {
    const char* Name;
    int32_t (*Call)(WordSpan, int32_t);
    int32_t Index;
    int32_t Expected;
    std::vector<std::string> Messages;
  } cases[] = {
      {"next skips comments", NextValidID, 1, 3, {}},
      {"next from -1 starts at word 0", NextValidID, -1, 1, {}},
      {"next over only skipped returns High", NextValidID, 4, 6, {}},
      {"next at High returns High", NextValidID, 6, 6, {}},
      {"next past High complains", NextValidID, 7, 6, {"\rError raise when NextValidID!\r"}},
      {"next from far below -1 starts at word 0", NextValidID, -5, 1, {}},
      {"prev skips comments", PrevValidID, 3, 1, {}},
      {"prev over only skipped returns 0", PrevValidID, 1, 0, {}},
      {"prev at 0 returns 0", PrevValidID, 0, 0, {}},
      {"prev below 0 complains", PrevValidID, -1, 0, {"\rError raise when PrevValidID!\r"}},
      {"prev from far past High starts at High", PrevValidID, 20, 4, {}},
  };
  // Out of range, only High + 1 for NextValidID and -1 for PrevValidID report a message; indices
  // further out are clamped without one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    platform::MessageRecorder recorder;
    EXPECT_EQ(c.Call(words, c.Index), c.Expected);
    EXPECT_EQ(recorder.Texts(), c.Messages);
  }
}

TEST(WordList, FindKindAndCaseLabel) {
  //                               0    1    2  3    4
  std::vector<TKxWord> words = Words({301, 806, 2, 805, 1});
  // FindKind searches from From upward and returns -1 when the kind does not occur at or after it.
  EXPECT_EQ(FindKind(words, 0, 301), 0);
  EXPECT_EQ(FindKind(words, 1, 301), -1);  // only before From
  EXPECT_EQ(FindKind(words, 2, 2), 2);     // From itself
  EXPECT_EQ(FindKind(words, 5, 1), -1);    // From above High
  // FindCaseLabel returns the first word at or after From whose kind is 806 or 805, and -1 when
  // none follows.
  EXPECT_EQ(FindCaseLabel(words, 0), 1);
  EXPECT_EQ(FindCaseLabel(words, 2), 3);
  EXPECT_EQ(FindCaseLabel(words, 4), -1);
  EXPECT_TRUE(InKindList(805, {806, 805}));
  EXPECT_FALSE(InKindList(805, {}));
}

TEST(WordList, CopyTextRange) {
  // The text is 13 bytes with a NUL at offset 8, so the last case copies through the NUL up to the
  // final byte.
  const std::string text = std::string("foo(bar)") + '\0' + "tail";
  struct Case {
    const char* Name;
    int32_t Beg, End;
    std::string Expected;
  } cases[] = {
      {"one byte", 3, 3, "("},
      {"name", 0, 2, "foo"},
      {"adjacent cut", 3, 7, "(bar)"},
      {"end before beg", 10, 9, ""},
      {"across a NUL", 4, 12, std::string("bar)") + '\0' + "tail"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Beg and End are inclusive, and End below Beg gives an empty string.
    EXPECT_EQ(CopyTextRange(text, c.Beg, c.End), c.Expected);
  }
}
