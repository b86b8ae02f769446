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
  double width, height;
  std::vector<float> scales;
  ChartExtent operator()(float scale) {
    scales.push_back(scale);
    return {std::nearbyint(width * scale), std::nearbyint(height * scale)};
  }
};

}  // namespace

TEST(ChartFit, ShrinksByTheTighterLimit) {
  struct Case {
    const char* name;
    double width, height;
    std::vector<float> scales;
    bool fits;
  } cases[] = {
      {"fits", 3000, 7000, {1.0f}, true},
      {"exactly the limit", 4000, 8000, {1.0f}, true},
      {"width tighter", 5000, 1000, {1.0f, 0.8f}, true},
      {"height tighter", 1000, 16000, {1.0f, 0.5f}, true},
      {"tie takes the height", 8000, 16000, {1.0f, 0.5f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProportionalChart chart{c.width, c.height, {}};
    ChartFit fit = FitChartToLimits(1.0f, {4000, 8000}, std::ref(chart));
    EXPECT_EQ(chart.scales, c.scales);
    EXPECT_EQ(fit.Fits, c.fits);
    EXPECT_EQ(fit.Scale, c.scales.back());
    EXPECT_LE(fit.Extent.Width, 4000);
  }
}

TEST(ChartFit, ShrinksThePixelCountWithinTheBound) {
  ProportionalChart chart{100000, 100000, {}};
  ChartFit fit = FitChartToLimits(1.0f, ChartImageBound(), std::ref(chart));
  EXPECT_TRUE(fit.Fits);
  EXPECT_EQ(chart.scales.size(), 2u);
  EXPECT_LE(fit.Extent.Width * fit.Extent.Height, double(kMaxChartImagePixels));
  EXPECT_GT(fit.Extent.Width * fit.Extent.Height, 0.99 * double(kMaxChartImagePixels));
}

// Sizes that do not all scale (substitutes, a font's floor) and whole pixels (a staircase in the
// scale) leave the plain ratio steps creeping towards the limits; the loop must still end fitting
// whenever the chart can. One that cannot stands at the largest scale that gave its last width.
TEST(ChartFit, EndsFittingWheneverTheChartCan) {
  const struct {
    const char* name;
    std::function<double(float)> width;
    size_t passes;
    bool fits;
    float scale;  // 0: not checked
  } cases[] = {
      {"a fixed part", [](float scale) { return std::nearbyint(3000 + 1500 * scale); }, kPlainShrinkPasses + 2, true, 0},
      {"stairs 1 % wide", [](float scale) { return 4000 * std::ceil(scale * 100) / 100 + 5; }, 3, true, 0},
      // At 1, then at 4/9, less than half of 1, the same width: laid out again at 1.
      {"sizes that ignore the scale", [](float) { return 9000.0; }, 3, false, 1.0f},
      {"shrinks, but never below the limit", [](float scale) { return std::nearbyint(4100 + 100 * scale); },
       kMaxShrinkPasses, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<float> scales;
    ChartFit fit = FitChartToLimits(1.0f, {4000, 8000}, [&](float scale) {
      scales.push_back(scale);
      return ChartExtent{c.width(scale), 100};
    });
    EXPECT_EQ(fit.Fits, c.fits);
    EXPECT_EQ(scales.size(), c.passes);
    EXPECT_EQ(fit.Scale, scales.back());
    EXPECT_EQ(fit.Extent.Width, c.width(fit.Scale));
    if (c.fits) {
      EXPECT_LE(fit.Extent.Width, 4000);
      EXPECT_GE(fit.Extent.Width, 3900);
    }
    if (c.scale) {
      EXPECT_EQ(fit.Scale, c.scale);
    }
  }
}

TEST(ChartFit, FewerPlainStepsAimInsideTheLimitsSooner) {
  // A width with a fixed part, which the plain steps approach only slowly.
  const struct {
    int plainPasses, passes;
  } cases[] = {{kPlainShrinkPasses, kPlainShrinkPasses + 2}, {kBoundPlainShrinkPasses, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plainPasses);
    int passes = 0;
    const ChartFit fit = FitChartToLimits(
        1.0f, {4000, 8000},
        [&](float scale) {
          ++passes;
          return ChartExtent{std::nearbyint(3000 + 1500 * scale), 100};
        },
        c.plainPasses);
    EXPECT_TRUE(fit.Fits);
    EXPECT_EQ(passes, c.passes);
  }
}

TEST(ChartFit, LimitsAndScalesAreUsable) {
  const int savedWidth = MaxWidth, savedHeight = MaxHeight;
  struct Case {
    int maxWidth, maxHeight, width, height;
  } cases[] = {{4000, 8000, 4000, 8000}, {0, -5, 4000, 8000}, {100000, 100000, kMaxChartImageSide, 4096}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.maxWidth) + " x " + std::to_string(c.maxHeight));
    MaxWidth = c.maxWidth, MaxHeight = c.maxHeight;
    ChartLimits limits = ChartImageLimits();
    EXPECT_EQ(limits.Width, c.width);
    EXPECT_EQ(limits.Height, c.height);
  }
  MaxWidth = savedWidth, MaxHeight = savedHeight;
  EXPECT_EQ(UsableScale(1.25f), 1.25f);
  EXPECT_EQ(UsableScale(0), 0);
  EXPECT_EQ(UsableScale(-2), 2);
  EXPECT_EQ(UsableScale(NAN), 1);
  EXPECT_EQ(UsableScale(INFINITY), 1);
  EXPECT_EQ(UsableScale(1e30f), 1e6f);
}

TEST(ChartImage, SizesAreBounded) {
  struct Case {
    double width, height;
    int w, h;
  } cases[] = {{140, 160, 140, 160},         {12.5, 13.5, 12, 14},           {0, -3, 1, 1},
               {NAN, INFINITY, 1, 1},        {1e12, 10, kMaxChartImageSide, 10},
               {30000, 30000, 30000, 4473}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    QSize size = BoundChartImageSize(c.width, c.height);
    EXPECT_EQ(size.width(), c.w);
    EXPECT_EQ(size.height(), c.h);
  }
  QImage image = MakeChartImage({3, 2});
  EXPECT_EQ(image.size(), QSize(3, 2));
  EXPECT_EQ(image.pixel(2, 1), 0xFFFFFFFFu);
}
