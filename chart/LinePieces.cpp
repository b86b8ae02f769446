/*
 * Cuts a long line into pieces of at most limit units, stepping each tentative cut back to the
 * grapheme boundary before it.
 */
#include "LinePieces.h"

#include <QTextBoundaryFinder>

#include <algorithm>

std::vector<qsizetype> LinePieceEnds(QStringView line, qsizetype limit) {
  std::vector<qsizetype> ends;
  if (line.size() <= limit) {
    ends.push_back(line.size());
    return ends;
  }
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line.data(), line.size());
  for (qsizetype start = 0; start < line.size();) {
    qsizetype end = std::min(start + limit, line.size());
    graphemes.setPosition(end);
    if (!graphemes.isAtBoundary()) {
      end = graphemes.toPreviousBoundary();
      // When one grapheme fills the whole window, stepping back would return to start and never
      // advance, so the cut moves forward past the window to the next boundary instead.
      if (end <= start) {
        graphemes.setPosition(start + limit);
        end = graphemes.toNextBoundary();
      }
    }
    ends.push_back(end);
    start = end;
  }
  return ends;
}
