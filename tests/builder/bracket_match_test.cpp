/*
 * Tests the bracket linker. MatchLink finds the partner of one opener, brace (4) or parenthesis
 * (9), and writes the link on both words, passing over nested groups and stray closers. When no
 * partner is found it returns the index after the opener and writes no link. LinkBrackets links a
 * whole list and returns the openers left without a partner.
 */
#include "BracketMatch.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "TestWords.h"

namespace {

std::vector<int32_t> Links(const std::vector<TKxWord>& words) {
  std::vector<int32_t> links;
  for (const TKxWord& word : words) links.push_back(int32_t(word.LinkID));
  return links;
}

}  // namespace

TEST(MatchLink, LinksPartnersAndSkipsNestedGroups) {
  struct Case {
    const char* Name;
    std::vector<TKxWord> Words;
    int32_t Result;  // of MatchLink for word 0
    std::vector<int32_t> Links;
  } cases[] = {
      {"brace around parentheses", KindWords({4, 9, 10, 5}), 3, {3, 2, 1, 0}},
      {"unclosed nested parenthesis hides the closing brace", KindWords({4, 9, 5}), 1, {0, 0, 0}},
      {"closing brace inside parentheses is passed over", KindWords({9, 5, 10}), 2, {2, 0, 0}},
      {"closing parenthesis inside braces ends nothing", KindWords({4, 10, 5}), 2, {2, 0, 0}},
      {"no partner", KindWords({4, 7, 7}), 1, {0, 0, 0}},
      {"not an opener", KindWords({7, 5}), 1, {0, 0}},
      {"nested braces", KindWords({4, 4, 5, 5}), 3, {3, 2, 1, 0}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(MatchLink(c.Words, 0), c.Result);
    EXPECT_EQ(Links(c.Words), c.Links);
  }
}

TEST(MatchLink, AlreadyLinkedOpenerReturnsItsLink) {
  std::vector<TKxWord> words = KindWords({4, 7, 5});
  EXPECT_EQ(MatchLink(words, 0), 2);
  words[2].LinkID = 0;
  EXPECT_EQ(MatchLink(words, 0), 2);
  EXPECT_EQ(int32_t(words[2].LinkID), 0);
}

TEST(LinkBrackets, MatchesMatchLinkCalledForEveryOpenerInOrder) {
  std::mt19937 random(7);
  // Eight of the nine entries are brackets, so random lists are dense with openers and closers.
  const int kinds[] = {4, 5, 9, 10, 7, 4, 5, 9, 10};
  for (int round = 0; round < 2000; ++round) {
    std::vector<TKxWord> words;
    const int size = 1 + int(random() % 24);
    for (int i = 0; i < size; ++i) words.push_back(TKxWord{int16_t(kinds[random() % 9]), i, i, 0});
    std::vector<TKxWord> expected = words;
    std::vector<int32_t> unmatched;
    // The expected links come from calling MatchLink on each opener in order; an opener whose link
    // is still 0 afterwards counts as unmatched.
    for (int32_t i = 0; i < size; ++i)
      if (expected[size_t(i)].Kind == 4 || expected[size_t(i)].Kind == 9) {
        MatchLink(expected, i);
        if (expected[size_t(i)].LinkID == 0) unmatched.push_back(i);
      }
    ASSERT_EQ(LinkBrackets(words), unmatched) << "round " << round;
    ASSERT_EQ(Links(words), Links(expected)) << "round " << round;
  }
}

TEST(LinkBrackets, ClearsLinksTheListArrivedWith) {
  std::vector<TKxWord> words = KindWords({4, 7, 7, 5});
  // MatchLink takes a set link as already matched, so the walk would follow this 1 unless
  // LinkBrackets clears it first.
  words[0].LinkID = 1;  // would send the walk backwards
  words[1].LinkID = 99;
  EXPECT_TRUE(LinkBrackets(words).empty());
  // The stale 1 on word 0 becomes its real partner 3, and the stale 99 on the plain word 1 is
  // reset.
  EXPECT_EQ(Links(words), (std::vector<int32_t>{3, 0, 0, 0}));
}

TEST(LinkBrackets, DeepNestingAndManyUnmatchedOpeners) {
  std::vector<TKxWord> nested;
  // Ten thousand alternating { and ( are followed by closers in reverse order, so every pair nests
  // properly.
  for (int i = 0; i < 10000; ++i) nested.push_back(TKxWord{i % 2 ? int16_t(9) : int16_t(4), i, i, 0});
  for (int i = 9999; i >= 0; --i) nested.push_back(TKxWord{i % 2 ? int16_t(10) : int16_t(5), 0, 0, 0});
  EXPECT_TRUE(LinkBrackets(nested).empty());
  // Word 0 pairs with the last closer, 10000 + 9999 = 19999; word 9999 pairs with the first
  // closer, 10000.
  EXPECT_EQ(int32_t(nested[0].LinkID), 19999);
  EXPECT_EQ(int32_t(nested[9999].LinkID), 10000);
  EXPECT_EQ(MatchLink(nested, 0), 19999);

  // Openers spread among plain words: each unmatched one would scan to the end of the list.
  std::vector<TKxWord> open;
  // Every third word is a {, so 100000 openers have no partner.
  for (int i = 0; i < 300000; ++i) open.push_back(TKxWord{i % 3 ? int16_t(7) : int16_t(4), i, i, 0});
  EXPECT_EQ(LinkBrackets(open).size(), 100000u);
}

TEST(MatchLink, NestsDeeperThanTheStackCouldRecurse) {
  std::vector<TKxWord> deep;
  // A hundred thousand ( followed by as many ), one group inside another.
  for (int i = 0; i < 200000; ++i) deep.push_back(TKxWord{int16_t(i < 100000 ? 9 : 10), i, i, 0});
  EXPECT_EQ(MatchLink(deep, 0), 199999);
  // Matching word 0 also links the inner groups: the innermost opener 99999 pairs with the first
  // closer, 100000.
  EXPECT_EQ(int32_t(deep[99999].LinkID), 100000);

  std::vector<TKxWord> open;
  for (int i = 0; i < 5000; ++i) open.push_back(TKxWord{4, i, i, 0});
  // None of the 5000 braces has a partner, so the result is the index after word 0.
  EXPECT_EQ(MatchLink(open, 0), 1);
}
