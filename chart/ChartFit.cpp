#include "ChartFit.h"

#include <algorithm>
#include <cmath>

#include "SysVars.h"

namespace {

bool FitsLimits(ChartExtent extent, ChartLimits limits) {
  return extent.Width <= limits.Width && extent.Height <= limits.Height;
}

// The factor that brings an extent that does not fit within the limits.
double ShrinkFactor(ChartExtent extent, ChartLimits limits) {
  const bool widthTighter = double(limits.Width) * extent.Height < double(limits.Height) * extent.Width;
  return widthTighter ? limits.Width / extent.Width : limits.Height / extent.Height;
}

}  // namespace

ChartLimits FlowChartLimits() { return {MaxWidth > 0 ? MaxWidth : 4000, MaxHeight > 0 ? MaxHeight : 8000}; }

float UsableScale(float scale) {
  if (!std::isfinite(scale)) return 1;
  return std::min(std::fabs(scale), 1e6f);
}

ChartFit FitChartToLimits(float scale, float minScale, ChartLimits limits,
                          const std::function<ChartExtent(float scale)>& layoutPass) {
  ChartExtent extent = layoutPass(scale);
  float stairScale = scale;  // the largest scale tried that gave the current extent
  double margin = 0;         // how far a step aims inside the limits
  for (int pass = 1; !FitsLimits(extent, limits); ++pass) {
    const double factor = ShrinkFactor(extent, limits);
    if (!(factor > 0) || !std::isfinite(factor) || scale <= minScale) return {scale, extent, false};
    if (pass == kMaxShrinkPasses) {
      if (scale != stairScale) extent = layoutPass(scale = stairScale);
      return {scale, extent, false};
    }
    const ChartExtent last = extent;
    scale = std::max(float(scale * factor * (1 - margin)), minScale);
    extent = layoutPass(scale);
    const bool unchanged = extent.Width == last.Width && extent.Height == last.Height;
    if (!unchanged) stairScale = scale;
    // Whole-pixel sizes and font sizes make the extent a staircase in the scale: a step that
    // changed nothing, or a loop that has not converged, would go on creeping along one stair.
    if (unchanged || pass + 1 >= kPlainShrinkPasses) margin = margin == 0 ? 0.01 : std::min(2 * margin, 0.5);
  }
  return {scale, extent, true};
}
