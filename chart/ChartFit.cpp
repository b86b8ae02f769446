#include "ChartFit.h"

#include <algorithm>
#include <cmath>

#include "SysVars.h"

namespace {

bool FitsLimits(ChartExtent extent, ChartLimits limits) {
  return extent.Width <= limits.Width && extent.Height <= limits.Height &&
         extent.Width * extent.Height <= double(limits.Pixels);
}

// The factor that brings an extent that does not fit within the limits.
double ShrinkFactor(ChartExtent extent, ChartLimits limits) {
  const bool widthTighter = double(limits.Width) * extent.Height < double(limits.Height) * extent.Width;
  const double side = widthTighter ? limits.Width / extent.Width : limits.Height / extent.Height;
  return std::min(side, std::sqrt(double(limits.Pixels) / (extent.Width * extent.Height)));
}

// Where the line through two passes' overflows (the inverse of their shrink factors) reaches the
// limits less a margin for the whole-number sizes; 0 when the overflow does not fall with the scale.
float ScaleToFit(float firstScale, double firstOverflow, float lastScale, double lastOverflow) {
  constexpr double kAim = 0.99;
  const double slope = (firstOverflow - lastOverflow) / (double(firstScale) - lastScale);
  if (!(slope > 0) || !std::isfinite(slope)) return 0;
  const double scale = lastScale - (lastOverflow - kAim) / slope;
  return scale > 0 ? float(scale) : 0;
}

}  // namespace

ChartLimits ChartImageLimits() {
  int width = std::min(MaxWidth > 0 ? MaxWidth : 4000, kMaxChartImageSide);
  int height = std::min(MaxHeight > 0 ? MaxHeight : 8000, kMaxChartImageSide);
  height = int(std::min<long long>(height, kMaxChartImagePixels / width));
  return {width, height, kMaxChartImagePixels};
}

ChartLimits ChartImageBound() { return {kMaxChartImageSide, kMaxChartImageSide, kMaxChartImagePixels}; }

float UsableScale(float scale) {
  if (!std::isfinite(scale)) return 1;
  return std::min(std::fabs(scale), 1e6f);
}

ChartFit FitChartToLimits(float scale, ChartLimits limits, const std::function<ChartExtent(float scale)>& layOut) {
  ChartExtent extent = layOut(scale);
  const float firstScale = scale;
  double firstOverflow = 0;
  for (int pass = 1; !FitsLimits(extent, limits); ++pass) {
    const double factor = ShrinkFactor(extent, limits);
    if (!(factor > 0) || !std::isfinite(factor)) return {scale, extent, false};
    if (pass == 1) firstOverflow = 1 / factor;
    if (pass == kMaxShrinkPasses) {
      const float last = ScaleToFit(firstScale, firstOverflow, scale, 1 / factor);
      if (last == 0) return {scale, extent, false};
      extent = layOut(last);
      return {last, extent, FitsLimits(extent, limits)};
    }
    scale = float(scale * factor);
    extent = layOut(scale);
  }
  return {scale, extent, true};
}
