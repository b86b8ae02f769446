/*
 * Checks that the code tree's icons give CodeTreeIconCount different 16-pixel pictures, each with
 * some ink, that an icon renders at 32 pixels when asked, and that indexes outside the range give
 * a null icon.
 */
#include "CodeTreeIcons.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

QImage IconImage(int index) {
  // Converting to ARGB32 makes the pixel and alpha reads below independent of the pixmap's native
  // format.
  return CodeTreeIcon(index).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

int OpaquePixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) > 128;
  return count;
}

}  // namespace

TEST(CodeTreeIcons, TwentyDistinctSixteenPixelPictures) {
  std::vector<QImage> images;
  for (int index = 0; index < CodeTreeIconCount; ++index) {
    SCOPED_TRACE(index);
    const QImage image = IconImage(index);
    ASSERT_EQ(image.size(), QSize(16, 16));
    EXPECT_GT(OpaquePixels(image), 12);
    // Each icon is compared with every earlier one, so any two equal pictures fail.
    for (size_t other = 0; other < images.size(); ++other) EXPECT_NE(image, images[other]) << "same as " << other;
    images.push_back(image);
  }
}

TEST(CodeTreeIcons, SharpAtDoubleSize) { EXPECT_EQ(CodeTreeIcon(3).pixmap(32, 32).size(), QSize(32, 32)); }

TEST(CodeTreeIcons, NoPictureOutsideTheIndexes) {
  EXPECT_TRUE(CodeTreeIcon(-1).isNull());
  EXPECT_TRUE(CodeTreeIcon(CodeTreeIconCount).isNull());
}
