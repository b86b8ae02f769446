#include "SelectionScroll.h"

#include <algorithm>

namespace {

long FirstLineToShow(const SelectionPlace& place) {
  const bool shown = place.BegLine >= place.FirstLine && place.EndLine < place.FirstLine + place.LinesOnScreen;
  return shown ? place.FirstLine : place.BegLine;
}

int XOffsetToShow(const SelectionPlace& place) {
  const int width = place.TextWidth;
  const int left = std::min(place.BegLeft, place.EndRight), right = std::max(place.BegRight, place.EndRight);
  // The smallest offset that shows both ends: 0 when the line's beginning fits with them.
  if (right - left <= width) return std::max(0, right - width);
  // Too wide: the start with its line's beginning where they fit.
  if (place.BegRight <= width) return 0;
  // The selection runs on to the right of its start, or back to the left of it on later lines.
  return place.EndRight >= place.BegRight ? place.BegLeft : place.BegRight - width;
}

}  // namespace

EditorScroll ScrollToShowSelection(const SelectionPlace& place) {
  return {FirstLineToShow(place), XOffsetToShow(place)};
}
