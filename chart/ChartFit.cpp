#include "ChartFit.h"

#include <algorithm>

#include "SysVars.h"

namespace {

constexpr int kMaxFitPasses = 4;

}  // namespace

int EffectiveMaxWidth() { return MaxWidth > 0 ? MaxWidth : 4000; }

int EffectiveMaxHeight() { return MaxHeight > 0 ? MaxHeight : 8000; }

ChartLayoutResult FitChartLayout(TKxConfig config,
                                 const std::function<ChartLayoutResult(const TKxConfig&)>& layoutPass) {
  const int maxWidth = EffectiveMaxWidth(), maxHeight = EffectiveMaxHeight();
  ChartLayoutResult result;
  for (int pass = 1;; ++pass) {
    result = layoutPass(config);
    if ((result.ImageWidth <= maxWidth && result.ImageHeight <= maxHeight) || pass == kMaxFitPasses) break;
    const double width = std::max(result.ImageWidth, 1), height = std::max(result.ImageHeight, 1);
    const double factor = double(maxWidth) / maxHeight < width / height ? maxWidth / width : maxHeight / height;
    config.Scale = float(config.Scale * factor);
  }
  result.ImageWidth = std::clamp(result.ImageWidth, 1, maxWidth);
  result.ImageHeight = std::clamp(result.ImageHeight, 1, maxHeight);
  return result;
}
