// The caption a code-tree item shows for a node's Name: always one line.
#pragma once

#include <QString>

// Captions longer than this many characters are cut and end in an ellipsis.
inline constexpr int kMaxTreeCaptionLength = 80;

// name with its line breaks, tabs and runs of blanks as single blanks and no blanks at either
// end; when longer than kMaxTreeCaptionLength, its first characters and "…" in that length.
QString TreeCaption(const QString& name);
