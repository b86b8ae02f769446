#include "ChartFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ChartImage.h"
#include "SysVars.h"

ChartLimits ChartImageLimits() {
  int width = std::min(MaxWidth > 0 ? MaxWidth : 4000, kMaxChartImageSide);
  int height = std::min(MaxHeight > 0 ? MaxHeight : 8000, kMaxChartImageSide);
  height = int(std::min<long long>(height, kMaxChartImagePixels / width));
  return {width, height};
}

float UsableScale(float scale) {
  if (!std::isfinite(scale)) return 1;
  return std::min(std::fabs(scale), 1e6f);
}

ChartFit FitChartToLimits(float scale, ChartLimits limits, const std::function<ChartExtent(float scale)>& layOut) {
  double lastOverflow = std::numeric_limits<double>::infinity();
  for (int pass = 1;; ++pass) {
    ChartExtent extent = layOut(scale);
    bool fits = extent.Width <= limits.Width && extent.Height <= limits.Height;
    double overflow = std::max(extent.Width / limits.Width, extent.Height / limits.Height);
    if (fits || pass == kMaxShrinkPasses || !std::isfinite(overflow) || overflow > lastOverflow * 0.99)
      return {scale, extent, fits};
    lastOverflow = overflow;
    bool widthTighter = double(limits.Width) * extent.Height < double(limits.Height) * extent.Width;
    double factor = widthTighter ? limits.Width / extent.Width : limits.Height / extent.Height;
    scale = float(scale * factor);
  }
}
