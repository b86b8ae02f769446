/*
 * Checks ColorToArgb against a named table of colour values, each run under SCOPED_TRACE so that a
 * failing row reports its name. Plain values come out opaque with their low and high bytes
 * swapped: 128 (0x000080) becomes 0xFF800000. Values with 0xFF in the top byte map to fixed
 * colours, and an unknown one gives opaque black.
 */
#include "ColorToArgb.h"

#include <gtest/gtest.h>

TEST(ColorToArgb, PlainAndSystemColours) {
  struct Case {
    const char* Name;
    int32_t Color;
    uint32_t Argb;
  } cases[] = {
      {"black", 0, 0xFF000000},
      {"dark red line colour", 128, 0xFF800000},
      {"green", 65280, 0xFF00FF00},
      {"light blue", 15780518, 0xFFA6CAF0},
      {"aqua", 0xFFFF00, 0xFF00FFFF},
      {"tooltip background", int32_t(0xFF000018), 0xFFFFFFE1},
      {"window", int32_t(0xFF000005), 0xFFFFFFFF},
      {"unknown system colour", int32_t(0xFF0000FE), 0xFF000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ColorToArgb(c.Color), c.Argb);
  }
}
