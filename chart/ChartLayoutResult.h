// What a chart drawing really used, for the hit test, the selection frame and the exporters.
#pragma once

#include "ScaledSizes.h"

// A chart's image size in pixels, as whole numbers.
struct ChartExtent {
  double Width = 0;
  double Height = 0;
};

struct ChartLayoutResult {
  float Scale = 1.0f;                    // the scale of the last layout pass (after any shrinking)
  float BW = 0, BH = 0, SH = 0, SV = 0;  // scaled sizes with their substitutes
  int ImageWidth = 0;
  int ImageHeight = 0;
};

// The result of a layout pass at scale with the sizes s whose image is extent.
ChartLayoutResult ChartLayoutResultOf(float scale, const ScaledSizes& s, ChartExtent extent);
// The scaled sizes the drawing used.
ScaledSizes UsedSizes(const ChartLayoutResult& layout);
