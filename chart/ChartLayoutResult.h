// What a chart drawing really used, for the hit test, the selection frame and the exporters.
#pragma once

struct ChartLayoutResult {
  float Scale = 1.0f;  // the scale of the last layout pass (after any shrinking)
  float BW = 0, BH = 0, SH = 0, SV = 0;  // scaled sizes with their substitutes
  int ImageWidth = 0;
  int ImageHeight = 0;
};
