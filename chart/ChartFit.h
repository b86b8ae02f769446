// The bounded loop that lays a chart out again at smaller scales until it fits an image limit.
#pragma once

#include <functional>

#include "ChartImage.h"

// A chart's image size in pixels, as whole numbers.
struct ChartExtent {
  double Width = 0;
  double Height = 0;
};

// The largest image a chart may have: each side, and the pixel count.
struct ChartLimits {
  int Width = 0;
  int Height = 0;
  long long Pixels = kMaxChartImagePixels;
};

// MaxWidth and MaxHeight as limits: a value of 0 or less is taken as its default (4000, 8000),
// and both are kept within the bounds of ChartImage.h.
ChartLimits ChartImageLimits();

// The bounds of ChartImage.h themselves: the largest image that is allocated at all.
ChartLimits ChartImageBound();

// A zoom factor that every size can be multiplied by: not a number or infinite gives 1, a
// negative value its magnitude, and it is at most 1e6.
float UsableScale(float scale);

// The shrink loop's layout passes: the first kPlainShrinkPasses take the plain ratio step; there
// are kMaxShrinkPasses in all, and one more lays a chart that cannot fit out at its largest scale.
inline constexpr int kPlainShrinkPasses = 8;
inline constexpr int kMaxShrinkPasses = 16;
// A chart shrunk only to stay within the allocation bound is enormous, each of its passes long, and
// a few pixels under the bound as good as any: its steps aim inside from the second on.
inline constexpr int kBoundPlainShrinkPasses = 2;

struct ChartFit {
  float Scale = 1;     // the scale of the last pass, whose layout stands
  ChartExtent Extent;  // that pass's image size
  bool Fits = true;    // false: the image is to be cut at the limits
};

// Lays out at scale; while the extent exceeds the limits, multiplies the scale by the tighter
// limit's ratio (width when MaxWidth / MaxHeight < Width / Height, else height; the square root of
// the pixel ratio when that is smaller still) and lays out again. From the plainPasses-th pass
// on, and after any pass that left the extent as it was, the steps aim inside the limits by a
// margin: 1 % at first, doubled each further time (at most 50 %), so that a chart that can fit ends
// up fitting. A chart that still does not fit after kMaxShrinkPasses passes, or whose extent stayed
// the same while the scale fell by half (sizes that do not shrink with the scale), does not fit:
// it is laid out once more at the largest scale that gave its last extent, which stands.
ChartFit FitChartToLimits(float scale, ChartLimits limits, const std::function<ChartExtent(float scale)>& layOut,
                          int plainPasses = kPlainShrinkPasses);
