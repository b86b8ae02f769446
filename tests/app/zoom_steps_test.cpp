/*
 * Checks the zoom steps on a box 60 wide and 20 high at scale 1. A step in multiplies Scale by
 * 1.25, and a step out divides it by 1.25. Each step returns false and leaves Scale as it was once
 * zooming further is refused: in once the width is past 160, out once the height has fallen below
 * 5.
 */
#include "ZoomSteps.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TKxConfig DefaultSizes() {
  TKxConfig config;
  config.BaseWidth = 60;
  config.BaseHeight = 20;
  config.Scale = 1.0f;
  return config;
}

}  // namespace

TEST(ZoomSteps, ZoomInStopsAfterFiveStepsFromTheDefaults) {
  TKxConfig config = DefaultSizes();
  for (int step = 0; step < 5; ++step) ASSERT_TRUE(ZoomInStep(config)) << "step " << step;
  // Four steps give a width of 60 × 1.25^4 ≈ 146, still under 160, so a fifth is taken; at 60 ×
  // 1.25^5 ≈ 183 the sixth is refused.
  EXPECT_FLOAT_EQ(config.Scale, float(std::pow(1.25, 5)));
  EXPECT_FALSE(ZoomInStep(config));
  EXPECT_FLOAT_EQ(config.Scale, float(std::pow(1.25, 5)));
}

TEST(ZoomSteps, TwoStepsInGiveOnePointFiveSixTwoFive) {
  TKxConfig config = DefaultSizes();
  ZoomInStep(config);
  ZoomInStep(config);
  EXPECT_FLOAT_EQ(config.Scale, 1.5625f);
}

TEST(ZoomSteps, ZoomOutStopsOnceBaseHeightTimesScaleFallsBelowFive) {
  TKxConfig config = DefaultSizes();
  int steps = 0;
  while (ZoomOutStep(config)) ++steps;
  EXPECT_EQ(steps, 7);
  // 0.2097 is 0.8^7: after six steps the height is 20 × 0.262 ≈ 5.24, so a seventh is taken,
  // reaching about 4.19, and the eighth is refused.
  EXPECT_NEAR(config.Scale, 0.2097, 1e-4);
  EXPECT_LT(config.BaseHeight * config.Scale, 5.0);
}

TEST(ZoomSteps, AWideBoxLimitsZoomingInByItsWidth) {
  TKxConfig config = DefaultSizes();
  config.BaseWidth = 170;  // already past 160 at scale 1
  EXPECT_FALSE(ZoomInStep(config));
  EXPECT_EQ(config.Scale, 1.0f);
}
