#include "XorFrame.h"

#include <gtest/gtest.h>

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

}  // namespace
