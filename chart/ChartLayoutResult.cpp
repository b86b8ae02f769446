/*
 * Packs a layout pass's scale, scaled sizes and rounded image size into one result, and gives the
 * scaled sizes back from it.
 */
#include "ChartLayoutResult.h"

#include "ChartNumbers.h"

ChartLayoutResult ChartLayoutResultOf(float scale, const ScaledSizes& s, ChartExtent extent) {
  ChartLayoutResult result;
  result.Scale = scale;
  result.BW = s.BW, result.BH = s.BH, result.SH = s.SH, result.SV = s.SV;
  // Rounded half to even, so a width of 120.5 is stored as 120.
  result.ImageWidth = RoundHalfEven(extent.Width);
  result.ImageHeight = RoundHalfEven(extent.Height);
  return result;
}

ScaledSizes UsedSizes(const ChartLayoutResult& layout) { return {layout.BW, layout.BH, layout.SH, layout.SV}; }
