/*
 * Checks ScrollToShowSelection, which turns where a selection lies into a first visible line and a
 * horizontal pixel offset. Place builds every input with the same 30-line, 400-pixel view and an
 * 8-pixel first character, so each table row varies only the scroll and the selection's ends. The
 * rows cover a selection already in view, one off to the right, one wider than the view, and ones
 * above or below the view.
 */
#include "SelectionScroll.h"

#include <gtest/gtest.h>

namespace {

// A view of 30 lines and 400 pixels, scrolled to firstLine, with a selection from (begLine,
// begLeft) to (endLine, endRight); its first character is 8 pixels wide.
SelectionPlace Place(long firstLine, long begLine, int begLeft, long endLine, int endRight) {
  SelectionPlace place;
  place.FirstLine = firstLine;
  place.LinesOnScreen = 30;
  place.BegLine = begLine;
  place.EndLine = endLine;
  place.BegLeft = begLeft;
  place.BegRight = begLeft + 8;
  place.EndRight = endRight;
  place.TextWidth = 400;
  return place;
}

TEST(ScrollToShowSelection, ShowsTheStartThenTheEndThenTheLinesBeginning) {
  const struct {
    const char* Name;
    SelectionPlace Place;
    long FirstLine;
    int XOffset;
  } rows[] = {
      {"in view from the line's beginning", Place(10, 20, 100, 25, 200), 10, 0},
      {"far right on one line: both ends at the right edge", Place(10, 20, 700, 20, 900), 10, 500},
      {"longer than the view, starting near the line's beginning", Place(10, 20, 100, 20, 2000), 10, 0},
      {"longer than the view, starting past its width", Place(10, 20, 1000, 20, 3000), 10, 1000},
      {"a block after a long condition: the start at the right edge", Place(10, 20, 750, 22, 72), 10, 358},
      {"a block whose end fits with its start", Place(10, 20, 600, 22, 250), 10, 208},
      {"below the view: its start on the top line", Place(0, 60, 0, 60, 80), 60, 0},
      {"above the view: its start on the top line", Place(100, 40, 0, 45, 80), 40, 0},
      {"start in view, end below: its start on the top line", Place(0, 25, 0, 35, 80), 25, 0},
      {"on the last line in view: kept there", Place(0, 29, 0, 29, 80), 0, 0},
      {"more lines than the view holds: its start on the top line", Place(0, 10, 0, 100, 80), 10, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    // Example, the row "a block after a long condition": its start's first character spans 750 to
    // 758, and 758 - 400 = 358 puts that character at the right edge. In the row "far right on one
    // line", 900 - 400 = 500 puts the end at the right edge and the start still fits. Rows whose
    // start line is outside the 30 lines from FirstLine get their start line as the new first
    // line.
    const EditorScroll scroll = ScrollToShowSelection(row.Place);
    EXPECT_EQ(scroll.FirstLine, row.FirstLine);
    EXPECT_EQ(scroll.XOffset, row.XOffset);
  }
}

}  // namespace
