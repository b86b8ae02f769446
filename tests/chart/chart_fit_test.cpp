#include "ChartFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "ChartImage.h"
#include "SysVars.h"

namespace {

// A chart whose extent is proportional to the scale, as a layout without text would be.
struct ProportionalChart {
  double Width, Height;
  std::vector<float> Scales;
  ChartExtent operator()(float scale) {
    Scales.push_back(scale);
    return {std::nearbyint(Width * scale), std::nearbyint(Height * scale)};
  }
};

}  // namespace

TEST(ChartFit, ShrinksByTheTighterLimit) {
  struct Case {
    const char* Name;
    double Width, Height;
    std::vector<float> Scales;
    bool Fits;
  } cases[] = {
      {"fits", 3000, 7000, {1.0f}, true},
      {"exactly the limit", 4000, 8000, {1.0f}, true},
      {"width tighter", 5000, 1000, {1.0f, 0.8f}, true},
      {"height tighter", 1000, 16000, {1.0f, 0.5f}, true},
      {"tie takes the height", 8000, 16000, {1.0f, 0.5f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ProportionalChart chart{c.Width, c.Height, {}};
    ChartFit fit = FitChartToLimits(1.0f, 0.0f, {4000, 8000}, std::ref(chart));
    EXPECT_EQ(chart.Scales, c.Scales);
    EXPECT_EQ(fit.Fits, c.Fits);
    EXPECT_EQ(fit.Scale, c.Scales.back());
    EXPECT_LE(fit.Extent.Width, 4000);
  }
}

TEST(ChartFit, NeverShrinksBelowTheLeastScale) {
  const struct {
    const char* Name;
    double Width, Height;
    std::vector<float> Scales;
    bool Fits;
  } cases[] = {
      {"fits at the least scale", 8000, 1000, {1.0f, 0.5f}, true},
      {"needs a quarter: stays at half", 16000, 1000, {1.0f, 0.5f}, false},
      {"a font table", 72197, 23, {1.0f, 0.5f}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    ProportionalChart chart{c.Width, c.Height, {}};
    const ChartFit fit = FitChartToLimits(1.0f, 0.5f, {4000, 8000}, std::ref(chart));
    EXPECT_EQ(chart.Scales, c.Scales);
    EXPECT_EQ(fit.Fits, c.Fits);
    EXPECT_EQ(fit.Scale, 0.5f);
    EXPECT_EQ(fit.Extent.Width, std::nearbyint(c.Width / 2));
  }
}

// Sizes that do not all scale (substitutes, a font's floor) and whole pixels (a staircase in the
// scale) leave the plain ratio steps creeping towards the limits; the loop must still end fitting
// whenever the chart can. One that cannot stands at the largest scale that gave its last width.
TEST(ChartFit, EndsFittingWheneverTheChartCan) {
  const struct {
    const char* Name;
    std::function<double(float)> Width;
    size_t Passes;
    bool Fits;
    float Scale;  // 0: not checked
  } cases[] = {
      {"a fixed part", [](float scale) { return std::nearbyint(3000 + 1500 * scale); }, kPlainShrinkPasses + 2, true,
       0},
      {"stairs 1 % wide", [](float scale) { return 4000 * std::ceil(scale * 100) / 100 + 5; }, 3, true, 0},
      // Down to the least scale with the same width: laid out again at the largest scale that gave it.
      {"sizes that ignore the scale", [](float) { return 9000.0; }, kMaxShrinkPasses + 1, false, 1.0f},
      {"shrinks, but never below the limit", [](float scale) { return std::nearbyint(4100 + 100 * scale); },
       kMaxShrinkPasses, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<float> scales;
    ChartFit fit = FitChartToLimits(1.0f, 0.0f, {4000, 8000}, [&](float scale) {
      scales.push_back(scale);
      return ChartExtent{c.Width(scale), 100};
    });
    EXPECT_EQ(fit.Fits, c.Fits);
    EXPECT_EQ(scales.size(), c.Passes);
    EXPECT_EQ(fit.Scale, scales.back());
    EXPECT_EQ(fit.Extent.Width, c.Width(fit.Scale));
    if (c.Fits) {
      EXPECT_LE(fit.Extent.Width, 4000);
      EXPECT_GE(fit.Extent.Width, 3900);
    }
    if (c.Scale) {
      EXPECT_EQ(fit.Scale, c.Scale);
    }
  }
}

TEST(ChartFit, LimitsAndScalesAreUsable) {
  const int savedWidth = MaxWidth, savedHeight = MaxHeight;
  struct Case {
    int MaxWidth, MaxHeight, Width, Height;
  } cases[] = {{4000, 8000, 4000, 8000}, {0, -5, 4000, 8000}, {100000, 100000, 100000, 100000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.MaxWidth) + " x " + std::to_string(c.MaxHeight));
    MaxWidth = c.MaxWidth, MaxHeight = c.MaxHeight;
    ChartLimits limits = FlowChartLimits();
    EXPECT_EQ(limits.Width, c.Width);
    EXPECT_EQ(limits.Height, c.Height);
  }
  MaxWidth = savedWidth, MaxHeight = savedHeight;
  EXPECT_EQ(UsableScale(1.25f), 1.25f);
  EXPECT_EQ(UsableScale(0), 0);
  EXPECT_EQ(UsableScale(-2), 2);
  EXPECT_EQ(UsableScale(NAN), 1);
  EXPECT_EQ(UsableScale(INFINITY), 1);
  EXPECT_EQ(UsableScale(1e30f), 1e6f);
}

TEST(ChartImage, IsWhiteAndAtLeastOnePixel) {
  for (QSize size : {QSize(3, 2), QSize(0, -3)}) {
    const QImage image = MakeChartImage(size);
    EXPECT_EQ(image.size(), size.expandedTo({1, 1}));
    EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), 0xFFFFFFFFu);
  }
}
