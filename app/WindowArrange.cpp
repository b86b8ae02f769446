/*
 * Splits an area into rectangles using integer arithmetic: a grid for tiling, and diagonal offsets
 * of one shrunken size for cascading. A count below one gives no rectangles.
 */
#include "WindowArrange.h"

#include <algorithm>
#include <cmath>

QList<QRect> TileRects(int count, const QRect& area, bool horizontal) {
  QList<QRect> rects;
  if (count <= 0) return rects;
  const int perLine = std::max(1, int(std::sqrt(double(count))));
  const int lines = count / perLine;
  // Lines are columns for vertical tiling and rows for horizontal tiling.
  const int extent = horizontal ? area.height() : area.width();
  const int across = horizontal ? area.width() : area.height();
  for (int line = 0; line < lines; ++line) {
    // Example: 5 windows tiled horizontally in a 1000 by 600 area give perLine 2 and 2 rows of
    // height 300; the second row holds 5 - 2 = 3 windows at x 0, 333 and 666.
    const int inLine = line == lines - 1 ? count - perLine * (lines - 1) : perLine;
    const int lineStart = extent * line / lines;
    const int lineEnd = extent * (line + 1) / lines;
    for (int i = 0; i < inLine; ++i) {
      const int start = across * i / inLine;
      const int end = across * (i + 1) / inLine;
      rects << (horizontal ? QRect(area.left() + start, area.top() + lineStart, end - start, lineEnd - lineStart)
                           : QRect(area.left() + lineStart, area.top() + start, lineEnd - lineStart, end - start));
    }
  }
  return rects;
}

QList<QRect> CascadeRects(int count, const QRect& area, int step) {
  QList<QRect> rects;
  if (count <= 0) return rects;
  // Windows keep two thirds of the area, at least; the offsets wrap before leaving it.
  const int width = std::max(area.width() * 2 / 3, area.width() - step * (count - 1));
  const int height = std::max(area.height() * 2 / 3, area.height() - step * (count - 1));
  // fit counts the offsets that stay inside the area. For 900 by 600 with step 30 and 20 windows,
  // the size is 600 by 400 and fit is min(10, 6) + 1 = 7, so positions repeat every 7 windows.
  const int fit = std::max(
      1, std::min((area.width() - width) / std::max(step, 1), (area.height() - height) / std::max(step, 1)) + 1);
  for (int i = 0; i < count; ++i) {
    const int position = (count - 1 - i) % fit;
    rects << QRect(area.left() + position * step, area.top() + position * step, width, height);
  }
  return rects;
}
