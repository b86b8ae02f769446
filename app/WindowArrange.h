// Geometry of the window commands: tiles and cascade for a number of windows in an area.
#pragma once

#include <QList>
#include <QRect>

// Tile rectangles for count windows, in window order. Horizontal tiling stacks full-width windows
// from top to bottom, vertical tiling sets full-height windows side by side; from four windows
// on they form a grid of floor(sqrt(count)) windows per column (vertical) or per row
// (horizontal), the last column or row taking the rest.
QList<QRect> TileRects(int count, const QRect& area, bool horizontal);

// Cascade rectangles for count windows in window order: the first (most recent) window sits at
// the last offset, in front, so that every title bar behind it shows. step is the offset per window.
QList<QRect> CascadeRects(int count, const QRect& area, int step);
