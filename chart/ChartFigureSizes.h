// Fixed sizes of the chart figures that the screen and every exporter draw alike, in layout units
// that no scale changes.
#pragma once

// How far the side bars of a box (a predefined process, a collapsed CATCH or FINALLY head) stand
// inside its left and right edges.
inline constexpr double kSideBarInset = 5;
