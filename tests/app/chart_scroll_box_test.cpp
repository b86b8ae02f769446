#include "ChartScrollBox.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QWidget>

namespace {

// A colour that depends on the chart pixel only.
QColor PixelColour(int x, int y) { return QColor(x % 251, y % 241, (x / 7 + y / 5) % 256); }

void PaintPixels(QImage& canvas, QPoint origin) {
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) canvas.setPixelColor(x, y, PixelColour(origin.x() + x, origin.y() + y));
}

// The scroll box shows the chart where it stands in its window, scrolled, whatever its place there.
TEST(ChartScrollBox, ShowsTheScrolledChartInItsOwnPlace) {
  ChartTiles image;
  image.Reset({900, 800}, [] { return PaintPixels; });
  QWidget window;
  window.resize(400, 300);
  ChartScrollBox box(&image, &window);
  box.setGeometry(37, 23, 300, 200);
  box.ImageChanged();
  window.show();
  box.horizontalScrollBar()->setValue(15);
  box.verticalScrollBar()->setValue(9);
  const QImage shown = window.grab().toImage();
  const QPoint viewport = box.viewport()->mapTo(&window, QPoint(0, 0));
  for (const QPoint at : {QPoint(0, 0), QPoint(120, 77), QPoint(250, 150)})
    EXPECT_EQ(shown.pixelColor(viewport + at), PixelColour(15 + at.x(), 9 + at.y())) << at.x() << ", " << at.y();
}

}  // namespace
