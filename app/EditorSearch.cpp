/*
 * Searches a QScintilla editor. FindFirst picks the scope and starting point, Search and
 * SearchAgain hand its result to Report, and Report records the hit's editor and selection bounds,
 * or beeps, collapses the selection and shows the message on a miss. SearchAgain calls findNext
 * only while that same editor still holds exactly the recorded selection.
 */
#include "EditorSearch.h"

#include <Qsci/qsciscintilla.h>

#include "BeepSeam.h"
#include "MessageSeam.h"

namespace {

long SelectionStart(QsciScintilla& editor) { return editor.SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART); }
long SelectionEnd(QsciScintilla& editor) { return editor.SendScintilla(QsciScintilla::SCI_GETSELECTIONEND); }

bool FindFirst(QsciScintilla& editor, const QString& text, const SearchOptions& options) {
  const bool forward = !options.Backward;
  const bool cs = options.CaseSensitive, wo = options.WholeWords;
  // Selected-only without a selection falls through to an ordinary search.
  if (options.SelectedOnly && editor.hasSelectedText())
    return editor.findFirstInSelection(text, false, cs, wo, forward);
  int line = -1, index = -1;  // from the caret
  if (options.EntireScope) {
    line = index = 0;
    // Backward over the entire scope starts at the text's end, converted from a position to a line
    // and index.
    if (!forward) editor.lineIndexFromPosition(editor.length(), &line, &index);
  }
  return editor.findFirst(text, false, cs, wo, false, forward, line, index);
}

}  // namespace

std::string NotFoundMessage(const QString& text) {
  return "\r     Search string '" + text.toStdString() + "' not found!     \r";
}

bool EditorSearch::Search(QsciScintilla& editor, const QString& text, const SearchOptions& options) {
  return Report(editor, text, options, FindFirst(editor, text, options));
}

bool EditorSearch::SearchAgain(QsciScintilla& editor, const QString& text, const SearchOptions& options) {
  const bool goesOn = editor_ == &editor && SelectionStart(editor) == start_ && SelectionEnd(editor) == end_;
  return Report(editor, text, options, goesOn ? editor.findNext() : FindFirst(editor, text, options));
}

bool EditorSearch::Report(QsciScintilla& editor, const QString& text, const SearchOptions& options, bool found) {
  // SCI_GETSELECTIONSTART and SCI_GETSELECTIONEND give the lower and upper bound whatever the
  // anchor, so these still match after SCI_SETSEL reverses the anchor below.
  const long start = SelectionStart(editor), end = SelectionEnd(editor);
  if (found) {
    // Backward, the caret goes to the occurrence's start, where the next backward search begins.
    if (options.Backward) editor.SendScintilla(QsciScintilla::SCI_SETSEL, end, start);
    editor_ = &editor;
    start_ = start;
    end_ = end;
    return true;
  }
  // Cleared so that the next SearchAgain starts afresh with FindFirst.
  editor_ = nullptr;
  platform::Beep();
  editor.SendScintilla(QsciScintilla::SCI_SETEMPTYSELECTION, options.Backward ? start : end);
  platform::ShowMessage(NotFoundMessage(text));
  return false;
}
