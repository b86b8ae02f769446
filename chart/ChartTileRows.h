// A chart's rows of tiles painted on all cores, for exports that read the whole picture.
#pragma once

#include <QImage>

#include <functional>
#include <string>
#include <vector>

#include "ChartTiles.h"

// Paints the rows of tiles of image in the order of rows on every core, each thread with a painter
// and canvases of its own (not through image's cache), makes each row's bytes with encode from its
// tiles (left to right) on that thread, and hands them to take on the calling thread in that order.
// The picture must not change meanwhile. The first error, painting, encoding or taking, stops the
// work and goes to the caller once every thread has stopped.
void PaintTileRows(const ChartTiles& image, const std::vector<int>& rows,
                   const std::function<std::string(const std::vector<QImage>& tiles)>& encode,
                   const std::function<void(const std::string& bytes)>& take);
