// The zoom commands' steps on the settings' scale, with their limits.
#pragma once

#include "SysRecords.h"

// Multiplies Scale by 1.25 unless BaseHeight or BaseWidth times the current Scale already passes
// 60 or 160. Returns whether Scale changed.
bool ZoomInStep(TKxConfig& config);
// Divides Scale by 1.25 unless BaseHeight or BaseWidth times the current Scale is already below 5.
// Returns whether Scale changed.
bool ZoomOutStep(TKxConfig& config);
