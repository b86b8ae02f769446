// The bounded loop that lays a flowchart out again at smaller scales until it fits MaxWidth ×
// MaxHeight, never below a least scale.
#pragma once

#include <functional>

#include "ChartLayoutResult.h"

// The largest image a chart is shrunk towards.
struct ChartLimits {
  int Width = 0;
  int Height = 0;
};

// MaxWidth and MaxHeight as limits: a value of 0 or less is taken as its default (4000, 8000).
ChartLimits FlowChartLimits();

// A zoom factor that every size can be multiplied by: not a number or infinite gives 1, a
// negative value its magnitude, and it is at most 1e6.
float UsableScale(float scale);

// The shrink loop's layout passes: the first kPlainShrinkPasses take the plain ratio step; there
// are kMaxShrinkPasses in all.
inline constexpr int kPlainShrinkPasses = 8;
inline constexpr int kMaxShrinkPasses = 16;

struct ChartFit {
  float Scale = 1;     // the scale of the last pass, whose layout stands
  ChartExtent Extent;  // that pass's image size
  bool Fits = true;    // false: the chart is larger than the limits
};

// Lays out at scale; while the extent exceeds the limits, multiplies the scale by the tighter
// limit's ratio (width when limits.Width / limits.Height < Width / Height, else height) and lays
// out again, never below minScale. From the kPlainShrinkPasses-th pass on, and after any pass that
// left the extent as it was, the steps aim inside the limits by a margin: 1 % at first, doubled
// each further time (at most 50 %), so that a chart that can fit ends up fitting. A chart that
// does not fit at minScale stays laid out there; one that still does not fit after
// kMaxShrinkPasses passes is laid out once more at the largest scale that gave its last extent.
ChartFit FitChartToLimits(float scale, float minScale, ChartLimits limits,
                          const std::function<ChartExtent(float scale)>& layoutPass);
