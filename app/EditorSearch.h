// Text search in a source editor with the editor's own search, and what the user sees when the
// text is not found.
#pragma once

#include <QPointer>
#include <QString>

#include <string>

class QsciScintilla;

struct SearchOptions {
  bool CaseSensitive = false;
  bool WholeWords = false;
  bool Backward = false;
  bool EntireScope = false;   // from the text's start (its end when backward) instead of the caret
  bool SelectedOnly = false;  // only inside the selection, when there is one
};

// The message shown when text is not found.
std::string NotFoundMessage(const QString& text);

// The search engine of the main window. It remembers the occurrence it found last, so that
// searching again while that occurrence is still selected goes on after it (inside the first
// selection, for a search in the selection) instead of finding it once more.
class EditorSearch {
 public:
  // Finds and selects the next occurrence of text, the caret at its start when searching backward.
  // Nothing found: the system beep, the selection collapsed to its start (backward) or end, and
  // the not-found message. Returns whether an occurrence was found; the empty text never is.
  bool Search(QsciScintilla& editor, const QString& text, const SearchOptions& options);
  // The same, going on after the last occurrence found when it is still selected in editor.
  bool SearchAgain(QsciScintilla& editor, const QString& text, const SearchOptions& options);

 private:
  bool Report(QsciScintilla& editor, const QString& text, const SearchOptions& options, bool found);

  QPointer<QsciScintilla> editor_;  // where the last occurrence was found; null after a failure
  long start_ = -1;
  long end_ = -1;
};
