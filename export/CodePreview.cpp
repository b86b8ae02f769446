/*
 * Pure functions that turn a preview zoom action into a new PreviewScale; they keep no state, so
 * callers store the result.
 */
#include "CodePreview.h"

#include <algorithm>

PreviewScale ZoomChoice(PreviewScale scale, int tag) {
  switch (tag) {
    case -1: scale.Mode = PreviewScaleMode::WholePage; return scale;
    case -2: scale.Mode = PreviewScaleMode::PageWidth; return scale;
    default: return {PreviewScaleMode::UserScaled, tag};
  }
}

// Halving uses integer division before the floor of 25: 75 gives 37, and 40 gives 25.
PreviewScale MouseZoom(PreviewScale scale, bool leftButton) {
  int percent;
  if (!leftButton)
    percent = std::max(scale.Percent / 2, 25);
  else if (scale.Mode == PreviewScaleMode::WholePage)
    percent = 100;
  else
    percent = std::min(scale.Percent * 2, 400);
  return {PreviewScaleMode::UserScaled, percent};
}

PreviewScale RebuiltScale(PreviewScale scale) {
  if (scale.Mode != PreviewScaleMode::UserScaled) scale.Percent = 100;
  return scale;
}
