// The code print preview's zoom rules.
#include "CodePreview.h"

#include <gtest/gtest.h>

// Lets gtest print a PreviewScale as its mode number and percentage in failure messages.
void PrintTo(const PreviewScale& scale, std::ostream* out) {
  *out << "{mode " << int(scale.Mode) << ", " << scale.Percent << "%}";
}

namespace {

using Mode = PreviewScaleMode;

// Right clicks halve, rounding down, with a floor of 25, so 75 gives 37. Left clicks double up to
// 400. From whole page, a left click gives 100 whatever percentage is stored. Every result is
// user-scaled.
TEST(CodePreviewTest, MouseZoom) {
  const struct {
    const char* Name;
    PreviewScale From;
    bool Left;
    int Expected;
  } cases[] = {
      {"right at 25 stays", {Mode::UserScaled, 25}, false, 25},
      {"right at 75 rounds down", {Mode::UserScaled, 75}, false, 37},
      {"right at 50 gives the floor", {Mode::UserScaled, 50}, false, 25},
      {"left in whole page gives 100", {Mode::WholePage, 37}, true, 100},
      {"right in whole page halves the stored percentage", {Mode::WholePage, 400}, false, 200},
      {"left at 300 is capped", {Mode::UserScaled, 300}, true, 400},
      {"left at 400 stays", {Mode::UserScaled, 400}, true, 400},
      {"left in page width doubles", {Mode::PageWidth, 100}, true, 200},
      {"right in page width halves", {Mode::PageWidth, 100}, false, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(MouseZoom(c.From, c.Left), (PreviewScale{Mode::UserScaled, c.Expected}));
  }
}

TEST(CodePreviewTest, ZoomChoicesAndRebuilds) {
  const PreviewScale at150{Mode::UserScaled, 150};
  // Choices -1 and -2 pick the fit modes and keep the stored percentage; a positive choice such as
  // 25 becomes a user percentage.
  EXPECT_EQ(ZoomChoice(at150, -1), (PreviewScale{Mode::WholePage, 150}));
  EXPECT_EQ(ZoomChoice(at150, -2), (PreviewScale{Mode::PageWidth, 150}));
  EXPECT_EQ(ZoomChoice(at150, 25), (PreviewScale{Mode::UserScaled, 25}));
  // A rebuild in a fit mode sets the stored percentage to 100; a user scale is kept.
  EXPECT_EQ(RebuiltScale({Mode::WholePage, 150}), (PreviewScale{Mode::WholePage, 100}));
  EXPECT_EQ(RebuiltScale({Mode::PageWidth, 25}), (PreviewScale{Mode::PageWidth, 100}));
  EXPECT_EQ(RebuiltScale(at150), at150);
  EXPECT_EQ(PreviewScale(), (PreviewScale{Mode::UserScaled, 100}));
}

}  // namespace
