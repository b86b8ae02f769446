// The rounded terminal that both chart kinds draw START and END in.
#pragma once

#include <QPainterPath>

// A stadium height high with its top at top: straight edges from cx - half + 1 to cx + half - 1,
// closed by half circles of diameter height centred half to each side of cx. Its centre line and
// straight edges lie where PixelGrid.h places lines of penWidth on a device of ratio, so the edges
// are whole device pixels.
QPainterPath ChartTerminalOutline(double cx, double top, double half, double height, double penWidth, double ratio);
