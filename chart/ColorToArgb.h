// Toolkit colours (TColor) as drawing colours.
#pragma once

#include <QColor>

#include <cstdint>

// An opaque ARGB value (alpha in the top byte) of a TColor: red in its low byte, green, blue; a
// value whose top byte is 0xFF names a system colour by its low byte, taken from the classic
// default scheme (an unknown index gives black).
uint32_t ColorToArgb(int32_t color);
// The same as a drawing colour.
QColor ToQColor(int32_t color);
