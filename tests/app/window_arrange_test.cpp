/*
 * Checks TileRects and CascadeRects, which compute the rectangles given to a number of windows
 * within a work area. Tiling must split the area with no gaps, and cascading must keep every
 * window inside it.
 */
#include "WindowArrange.h"

#include <QRegion>

#include <gtest/gtest.h>

TEST(WindowArrange, TwoWindowsTileAsRowsOrColumns) {
  const QRect area(0, 0, 800, 600);
  // With true the windows are stacked as full-width rows; with false they sit side by side as
  // full-height columns.
  EXPECT_EQ(TileRects(2, area, true), (QList<QRect>{QRect(0, 0, 800, 300), QRect(0, 300, 800, 300)}));
  EXPECT_EQ(TileRects(2, area, false), (QList<QRect>{QRect(0, 0, 400, 600), QRect(400, 0, 400, 600)}));
}

// Five windows make two columns: the first has two windows of 300 pixels, the second three of 200.
// Joined, they must cover exactly the 800×600 area.
TEST(WindowArrange, FiveWindowsFormAGridWhoseLastColumnTakesTheRest) {
  const QList<QRect> rects = TileRects(5, QRect(0, 0, 800, 600), false);
  ASSERT_EQ(rects.size(), 5);
  EXPECT_EQ(rects[0], QRect(0, 0, 400, 300));
  EXPECT_EQ(rects[1], QRect(0, 300, 400, 300));
  EXPECT_EQ(rects[2], QRect(400, 0, 400, 200));
  EXPECT_EQ(rects[4], QRect(400, 400, 400, 200));
  QRegion covered;
  for (const QRect& r : rects) covered += r;
  EXPECT_EQ(covered, QRegion(0, 0, 800, 600));
}

// With a step of 20, the last window sits at the area's corner and each earlier one is moved down
// and right by 20 more. Every window stays inside the area.
TEST(WindowArrange, CascadePutsTheMostRecentWindowLastSoAllTitlesShow) {
  const QList<QRect> rects = CascadeRects(3, QRect(0, 0, 800, 600), 20);
  ASSERT_EQ(rects.size(), 3);
  EXPECT_EQ(rects[2].topLeft(), QPoint(0, 0));
  EXPECT_EQ(rects[1].topLeft(), QPoint(20, 20));
  EXPECT_EQ(rects[0].topLeft(), QPoint(40, 40));
  for (const QRect& r : rects) EXPECT_TRUE(QRect(0, 0, 800, 600).contains(r));
}
