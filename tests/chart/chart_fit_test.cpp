#include "ChartFit.h"

#include <gtest/gtest.h>

#include <vector>

#include "SysVars.h"

namespace {

struct Limits {
  Limits(int width, int height) : savedWidth(MaxWidth), savedHeight(MaxHeight) { MaxWidth = width, MaxHeight = height; }
  ~Limits() { MaxWidth = savedWidth, MaxHeight = savedHeight; }
  int savedWidth, savedHeight;
};

// A chart whose image is width × height at scale 1 and scales linearly (plus a fixed part).
struct FakeChart {
  FakeChart(double w, double h, double f = 0) : width(w), height(h), fixed(f) {}
  double width, height, fixed;
  std::vector<float> scales;
  ChartLayoutResult operator()(const TKxConfig& config) {
    scales.push_back(config.Scale);
    ChartLayoutResult result;
    result.Scale = config.Scale;
    result.ImageWidth = int(width * config.Scale + fixed);
    result.ImageHeight = int(height * config.Scale + fixed);
    return result;
  }
};

TKxConfig AtScale(float scale) {
  TKxConfig config;
  config.Scale = scale;
  return config;
}

TEST(ChartFit, TheTighterLimitSetsTheFactor) {
  Limits limits(4000, 8000);
  FakeChart chart{5000, 1000};
  ChartLayoutResult result = FitChartLayout(AtScale(1.0f), std::ref(chart));
  EXPECT_EQ(chart.scales, (std::vector<float>{1.0f, 0.8f}));
  EXPECT_FLOAT_EQ(result.Scale, 0.8f);
  EXPECT_EQ(result.ImageWidth, 4000);
  EXPECT_EQ(result.ImageHeight, 800);
}

TEST(ChartFit, AChartExactlyAtTheLimitIsNotShrunk) {
  Limits limits(4000, 8000);
  FakeChart chart{4000, 8000};
  FitChartLayout(AtScale(1.0f), std::ref(chart));
  EXPECT_EQ(chart.scales.size(), 1u);
}

TEST(ChartFit, LimitsOfZeroOrLessTakeTheirDefaults) {
  Limits limits(0, -5);
  FakeChart chart{3000, 16000};
  ChartLayoutResult result = FitChartLayout(AtScale(2.0f), std::ref(chart));
  EXPECT_EQ(chart.scales, (std::vector<float>{2.0f, 0.5f}));
  EXPECT_EQ(result.ImageHeight, 8000);
}

TEST(ChartFit, PassesAreBoundedAndTheImageIsCutAtTheLimit) {
  Limits limits(4000, 8000);
  FakeChart chart{100, 100, 9000};  // a part that does not shrink with the scale
  ChartLayoutResult result = FitChartLayout(AtScale(1.0f), std::ref(chart));
  EXPECT_EQ(chart.scales.size(), 4u);
  EXPECT_EQ(result.ImageWidth, 4000);
  EXPECT_EQ(result.ImageHeight, 8000);
}

TEST(ChartFit, ANegativeOrEmptyImageBecomesOnePixel) {
  Limits limits(4000, 8000);
  FakeChart chart{-50, 0};
  ChartLayoutResult result = FitChartLayout(AtScale(1.0f), std::ref(chart));
  EXPECT_EQ(result.ImageWidth, 1);
  EXPECT_EQ(result.ImageHeight, 1);
}

}  // namespace
