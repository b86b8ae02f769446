/*
 * Checks that LinePieceEnds cuts a line into pieces of at most the limit UTF-16 units, each ending
 * on a grapheme boundary, and returns the end offset of every piece.
 */
#include "LinePieces.h"

#include <gtest/gtest.h>

#include <QString>

#include <vector>

namespace {

TEST(LinePieces, CutsAtGraphemeBoundariesAtMostLimitApart) {
  const struct {
    const char* Name;
    QString Line;
    std::vector<qsizetype> Ends;
  } cases[] = {
      {"empty", "", {0}},
      {"at the limit", "abcd", {4}},
      {"cut every limit units", "abcdefghij", {4, 8, 10}},
      {"a surrogate pair across a cut", QString::fromUtf8("abc\U0001F600de"), {3, 7}},
      {"a combining mark after a cut", QString::fromUtf8("abce\u0301fgh"), {3, 7, 8}},
      {"a grapheme longer than the limit", QString::fromUtf8("ae\u0301\u0301\u0301\u0301\u0301\u0301b"), {1, 8, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(LinePieceEnds(c.Line, 4), c.Ends);
  }
}

}  // namespace
