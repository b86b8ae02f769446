/*
 * Checks ModeToKindName and ModeToImageIndex against one table of kinds, each row traced by its
 * mode. Kinds outside the table give "UNDEF <mode>" and image -1, down to 0, negative values and
 * INT32 max. Some kinds inside it, such as 214 and 905, also get an UNDEF caption while still
 * having an image index.
 */
#include "KindCaptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct KindCase {
  int Mode;
  const char* Caption;
  int Image;
};

// Several kinds share an image: 503, 603 and 702 all give "Circle" and image 2, and 903 and 905
// share 14.
const KindCase KindCases[] = {
    {-1, "FILE", 0},
    {210, "Code", 6},
    {214, "UNDEF 214", 16},
    {301, "IF", 3},
    {302, "IF_EXPR", -1},
    {303, "YES", 4},
    {304, "ELSE", -1},
    {305, "NO", 5},
    {501, "FOR", 7},
    {503, "Circle", 2},
    {601, "WHILE", 12},
    {602, "WHILE_Expr", -1},
    {603, "Circle", 2},
    {701, "DO-WHILE", 11},
    {702, "Circle", 2},
    {801, "SWITCH", 8},
    {804, "Case_Item", 9},
    {805, "Case_Default", 10},
    {901, "TRY", 13},
    {902, "TRY-BODY", 16},
    {903, "CATCH", 14},
    {905, "UNDEF 905", 14},
    {906, "FINALLY", 15},
    {1002, "Goto", -1},
    {1003, "Break", 17},
    {1004, "Continue", 18},
    {1005, "Return", 19},
    {1201, "Function", 1},
    // Kinds outside the table.
    {0, "UNDEF 0", -1},
    {-7, "UNDEF -7", -1},
    {1202, "UNDEF 1202", -1},
    {2147483647, "UNDEF 2147483647", -1},
};

}  // namespace

TEST(NodeKinds, CaptionAndIconOfEveryKind) {
  for (const KindCase& c : KindCases) {
    SCOPED_TRACE(c.Mode);
    EXPECT_EQ(ModeToKindName(c.Mode), c.Caption);
    EXPECT_EQ(ModeToImageIndex(c.Mode), c.Image);
  }
}

// The language argument, from 1 to 255, leaves both a known caption and an UNDEF caption
// unchanged.
TEST(NodeKinds, LanguageCodeDoesNotChangeTheCaption) {
  for (uint8_t language : {1, 2, 3, 4, 6, 11, 255}) {
    EXPECT_EQ(ModeToKindName(1201, language), "Function");
    EXPECT_EQ(ModeToKindName(905, language), "UNDEF 905");
  }
}

// InArray takes either a braced list or a vector, ignores the order of entries, and is false for
// an empty list.
TEST(NodeKinds, InArray) {
  EXPECT_TRUE(InArray(805, {804, 805, 903, 906}));
  EXPECT_TRUE(InArray(1002, {1003, 1004, 1005, 1002}));
  EXPECT_FALSE(InArray(4, {}));
  EXPECT_FALSE(InArray(3, {2, 4}));
  const std::vector<int> jumps{1003, 1004, 1005, 1002};
  EXPECT_TRUE(InArray(1005, jumps));
  EXPECT_FALSE(InArray(1001, jumps));
}
