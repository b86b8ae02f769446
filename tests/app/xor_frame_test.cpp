#include "XorFrame.h"

#include <gtest/gtest.h>

#include <QRect>

namespace {

QImage WhitePaper() {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

TEST(XorFrame, ShowsTheSelectedColourOnWhitePaper) {
  QImage image = WhitePaper();
  XorFrame(image, {5, 4, 20, 10}, 0xFFFF00);  // TColor aqua: blue and green
  EXPECT_EQ(image.pixelColor(5, 4), QColor(0, 255, 255));
  EXPECT_EQ(image.pixelColor(19, 9), QColor(0, 255, 255));
  // The right and bottom edges are outside, as with a toolkit rectangle.
  EXPECT_EQ(image.pixelColor(20, 9), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(19, 10), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(4, 4), QColor(Qt::white));
}

TEST(XorFrame, DrawnTwiceRestoresThePicture) {
  QImage image = WhitePaper();
  image.setPixelColor(10, 6, QColor(128, 0, 0));
  const QImage before = image.copy();
  XorFrame(image, {5, 4, 20, 10}, 0x00FF00);
  EXPECT_NE(image, before);
  XorFrame(image, {5, 4, 20, 10}, 0x00FF00);
  EXPECT_EQ(image, before);
}

TEST(XorFrame, ClipsToTheImageAndIgnoresNoFrame) {
  QImage image = WhitePaper();
  XorFrame(image, {-10, -10, 100, 100}, 0x0000FF);
  EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(39, 29), QColor(255, 0, 0));
  QImage untouched = WhitePaper();
  XorFrame(untouched, {}, 0x0000FF);
  EXPECT_EQ(untouched, WhitePaper());
}

// On an image of a denser device the frame covers the device pixels from where a one-pixel chart line
// on its left and top edges begins to where one on its right and bottom edges begins.
TEST(XorFrame, OnADenserDeviceCoversTheDevicePixelsOfItsEdges) {
  const struct {
    const char* Name;
    double Ratio;
    QRect Pixels;
  } cases[] = {
      {"ratio 1: the frame itself", 1, QRect(QPoint(5, 4), QPoint(19, 9))},
      {"ratio 1.5: a line on x = 5 covers device columns 7 and 8", 1.5, QRect(QPoint(7, 5), QPoint(28, 13))},
      {"ratio 2: a line on x = 5 covers device columns 9 and 10", 2, QRect(QPoint(9, 7), QPoint(38, 18))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    QImage image(80, 60, QImage::Format_RGB32);
    image.setDevicePixelRatio(c.Ratio);
    image.fill(Qt::white);
    XorFrame(image, {5, 4, 20, 10}, 0xFFFF00);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        ASSERT_EQ(image.pixelColor(x, y), c.Pixels.contains(x, y) ? QColor(0, 255, 255) : QColor(Qt::white))
            << x << ", " << y;
  }
}

}  // namespace
