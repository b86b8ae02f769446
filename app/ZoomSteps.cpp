/*
 * Grows or shrinks Scale by 1.25 per step; the limit is tested before stepping, so the last step
 * may pass it.
 */
#include "ZoomSteps.h"

namespace {

constexpr double kZoomFactor = 1.25;

}  // namespace

bool ZoomInStep(TKxConfig& config) {
  const double scale = config.Scale;
  if (config.BaseHeight * scale > 60.0 || config.BaseWidth * scale > 160.0) return false;
  config.Scale = float(scale * kZoomFactor);
  return true;
}

bool ZoomOutStep(TKxConfig& config) {
  const double scale = config.Scale;
  if (config.BaseHeight * scale < 5.0 || config.BaseWidth * scale < 5.0) return false;
  config.Scale = float(scale / kZoomFactor);
  return true;
}
