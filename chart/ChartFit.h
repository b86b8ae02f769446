// Fitting a chart into the largest image: layout passes at shrinking scales, bounded in number.
#pragma once

#include <functional>

#include "ChartLayoutResult.h"
#include "SysRecords.h"

// The image limits in force: MaxWidth and MaxHeight, each taken as its default (4000, 8000) when
// it is 0 or less.
int EffectiveMaxWidth();
int EffectiveMaxHeight();

// Runs layoutPass at the settings' scale and, while the image it reports exceeds the limits, again
// at a scale shrunk by the tighter of MaxWidth / width and MaxHeight / height; at most four passes.
// Returns the last pass with its image size bounded to 1 .. the limit: a chart that still does not
// fit (sizes that do not shrink with the scale, fonts at their smallest) is cut off at the bound.
ChartLayoutResult FitChartLayout(TKxConfig config,
                                 const std::function<ChartLayoutResult(const TKxConfig&)>& layoutPass);
