// Where the source editor scrolls to show a selection it was asked to show.
#pragma once

// The editor's view and a selection's place in it: lines are display lines, x coordinates are
// pixels from the left edge of the text (horizontal scrolling not applied).
struct SelectionPlace {
  long FirstLine = 0;      // the view's top line
  long LinesOnScreen = 1;  // whole lines the view shows
  long BegLine = 0, EndLine = 0;
  int BegLeft = 0, BegRight = 0;  // the first selected character's left and right edge
  int EndRight = 0;               // where the selection ends on its last line
  int TextWidth = 1;              // the width of the view's text area
};

// The view's top line and horizontal offset after the scroll.
struct EditorScroll {
  long FirstLine = 0;
  int XOffset = 0;
};

// Shows the selection's first character, and its end too where both fit. Within that the start's
// line is shown from its beginning when it fits, and a selection not wholly in view comes in with
// its start on the top line and its lines below it. A selection too wide for the view shows as
// much of itself beside its start as fits.
EditorScroll ScrollToShowSelection(const SelectionPlace& place);
