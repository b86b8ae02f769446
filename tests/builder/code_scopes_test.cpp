/*
 * Tests how BuildScopes cuts a word list into code regions between opening and closing tags, each
 * region kept as Open and Close word indices. Every mode pairs its own opening tag with its own
 * closing tag. SetScopeOffsets, RemapLinks and ConcatScopes are then called in that order: they
 * join the words inside the regions into one list and make each link point within it.
 */
#include "CodeScopes.h"

#include <gtest/gtest.h>

#include <vector>

#include "TestWords.h"

namespace {

std::vector<std::pair<int32_t, int32_t>> OpenClose(const TKxScopes& scopes) {
  std::vector<std::pair<int32_t, int32_t>> result;
  for (const TKxScope& scope : scopes) result.emplace_back(scope.Open, scope.Close);
  return result;
}

// A 3005 word, its 3008 word distance words later, one word and a 3006 word.
std::vector<int> Mode3Lookahead(int distance) {
  std::vector<int> kinds{3005};
  // distance - 1 filler words put the 3008 word at index distance.
  kinds.insert(kinds.end(), size_t(distance - 1), 7);
  kinds.push_back(3008);
  kinds.push_back(7);
  kinds.push_back(3006);
  return kinds;
}

}  // namespace

TEST(BuildScopes, FindsRegionsOfEveryMode) {
  struct Case {
    const char* Name;
    std::vector<int> Kinds;
    // Open and Close are word indices; an unclosed lone region closes at the list size, as with 4
    // for the four-word list below.
    std::vector<std::pair<int32_t, int32_t>> Regions;
  } cases[] = {
      {"mode 0", {3000, 7, 7, 7, 3002}, {{0, 4}}},
      {"mode 1", {7, 3001, 7, 3002, 7}, {{1, 3}}},
      {"mode 2 ignores the other closing tag", {3003, 3002, 7, 3004}, {{0, 3}}},
      {"unclosed only region runs to the end", {3000, 7, 7, 7}, {{0, 4}}},
      {"unclosed region after closed ones is dropped", {3000, 3002, 3001, 7, 3002, 3000, 7, 7}, {{0, 1}, {2, 4}}},
      {"opening tag inside a region is an ordinary word", {3000, 3001, 7, 3002, 3002}, {{0, 3}}},
      {"closing tag outside a region changes nothing", {3002, 3000, 7, 3002}, {{1, 3}}},
      {"mode 3 begins after its 3008 word", {3005, 7, 3008, 7, 3006}, {{2, 4}}},
      {"mode 3 closing tag before the 3008 word does not close", {3005, 3006, 3008, 7, 3006}, {{2, 4}}},
      {"3008 as the 10th word after 3005", Mode3Lookahead(10), {{10, 12}}},
      {"3008 as the 11th word after 3005", Mode3Lookahead(11), {}},
      {"3005 near the end without 3008", {7, 7, 3005, 7, 7}, {}},
      {"no tags", {7, 4, 5}, {}},
      {"empty list", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<TKxWord> words = KindWords(c.Kinds);
    EXPECT_EQ(OpenClose(BuildScopes(words)), c.Regions);
  }
}

TEST(BuildScopes, OffsetsRemappedLinksAndConcatenation) {
  //                                  0     1  2  3     4     5  6  7     8     9  10
  std::vector<TKxWord> words = KindWords({3000, 7, 4, 3002, 3000, 3002, 3001, 5, 9, 3002, 10});
  words[2].LinkID = 7;  // brace closed in the third region
  words[7].LinkID = 2;
  words[8].LinkID = 10;  // partner outside every region
  TKxScopes scopes = BuildScopes(words);
  // The words inside the regions are 1 and 2, none, then 7 and 8.
  ASSERT_EQ(OpenClose(scopes), (std::vector<std::pair<int32_t, int32_t>>{{0, 3}, {4, 5}, {6, 9}}));
  SetScopeOffsets(scopes);
  EXPECT_EQ(scopes[0].Offset, 0);
  // Offset counts the inside words of earlier regions: two before the second region, and, since
  // the second has none, still two before the third.
  EXPECT_EQ(scopes[1].Offset, 2);
  EXPECT_EQ(scopes[2].Offset, 2);
  RemapLinks(words, scopes);
  EXPECT_EQ(int32_t(words[10].LinkID), 0);  // outside every region: left alone
  std::vector<TKxWord> inside = ConcatScopes(words, scopes);
  ASSERT_EQ(inside.size(), 4u);
  EXPECT_EQ(int32_t(inside[1].Kind), 4);
  // Word 2 lands at offset 0 + 1 = 1 and word 7 at offset 2 + 0 = 2, so the brace pair now links 1
  // and 2.
  EXPECT_EQ(int32_t(inside[1].LinkID), 2);
  EXPECT_EQ(int32_t(inside[2].Kind), 5);
  EXPECT_EQ(int32_t(inside[2].LinkID), 1);
  // Word 8's partner, 10, lies outside every region, so its link in the joined list is 0.
  EXPECT_EQ(int32_t(inside[3].LinkID), 0);
  EXPECT_EQ(int32_t(inside[3].BegPos), 8);  // positions still point into the text
}
