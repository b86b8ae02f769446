// Painting the part of a chart a window shows, for the benchmarks of views and scrolling.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include "ChartTiles.h"

// Paints the part of the chart a window shows into an image at the tiles' device pixel ratio, as the
// view's paint event does.
inline void PaintView(ChartTiles& image, QRect view) {
  QImage shown(view.size() * image.Ratio(), QImage::Format_ARGB32_Premultiplied);
  shown.setDevicePixelRatio(image.Ratio());
  QPainter painter(&shown);
  painter.translate(-view.topLeft());
  image.Draw(painter, view);
}
