#include "CodeView.h"

#include <algorithm>

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjava.h>
#include <Qsci/qscilexerpascal.h>

#include "ColorToArgb.h"
#include "FileStamp.h"
#include "MainCommands.h"
#include "SelectionScroll.h"

// The document window's source editor: its set-up, its text and its selection.

namespace {

// Courier New, 13 pixels high: the editor styles take point sizes (10 points at 96 dots per inch).
QFont EditorFont() {
  QFont font("Courier New");
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(10);
  return font;
}

// Every style of the lexer in the editor's font on white paper, so keywords are not bold and
// embedded PHP is not tinted.
void StyleLexer(QsciLexer* lexer) {
  lexer->setDefaultFont(EditorFont());
  lexer->setFont(EditorFont(), -1);
  lexer->setDefaultPaper(Qt::white);
  lexer->setPaper(Qt::white, -1);
}

// The C and C++ highlighter: comments green, preprocessor lines and keywords blue.
void StyleCppLexer(QsciLexerCPP* lexer) {
  StyleLexer(lexer);
  const QColor green(0, 128, 0), blue(0, 0, 255);
  for (int style :
       {QsciLexerCPP::Comment, QsciLexerCPP::CommentLine, QsciLexerCPP::CommentDoc, QsciLexerCPP::CommentLineDoc})
    lexer->setColor(green, style);
  for (int style : {QsciLexerCPP::PreProcessor, QsciLexerCPP::Keyword}) lexer->setColor(blue, style);
}

}  // namespace

void TForm_View::BuildEditor() {
  SynEdit = new QsciScintilla;
  SynEdit->setObjectName("SynEdit");
  SynEdit->setFrameStyle(QFrame::NoFrame);
  SynEdit->setUtf8(true);
  SynEdit->setFont(EditorFont());
  SynEdit->setAutoIndent(true);
  SynEdit->setIndentationsUseTabs(false);
  SynEdit->setBackspaceUnindents(true);
  SynEdit->setTabIndents(true);
  SynEdit->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, 1UL);
  for (int margin = 0; margin < 5; ++margin) SynEdit->setMarginWidth(margin, 0);
  SynEdit->setMarginLineNumbers(0, true);
  // The main window's shortcuts are its own, not the editor's.
  for (const QKeySequence& shortcut : MainCommandShortcuts())
    for (const int key = shortcut[0].toCombined(); QsciCommand* command = SynEdit->standardCommands()->boundTo(key);) {
      if (command->key() == key) command->setKey(0);
      if (command->alternateKey() == key) command->setAlternateKey(0);
    }
  auto* cpp = new QsciLexerCPP(SynEdit);
  StyleCppLexer(cpp);
  SynCppSyn = cpp;
  SynJavaSyn = new QsciLexerJava(SynEdit);
  SynPasSyn = new QsciLexerPascal(SynEdit);
  SynPHPSyn = new QsciLexerHTML(SynEdit);
  for (QsciLexer* lexer : {SynJavaSyn, SynPasSyn, SynPHPSyn}) StyleLexer(lexer);
  SynEdit->setLexer(SynCppSyn);
}

void TForm_View::SetHighlighter(HighlighterKind highlighter) {
  switch (highlighter) {
    case HighlighterKind::Keep: return;
    case HighlighterKind::Cpp: SynEdit->setLexer(SynCppSyn); break;
    case HighlighterKind::Java: SynEdit->setLexer(SynJavaSyn); break;
    case HighlighterKind::Pascal: SynEdit->setLexer(SynPasSyn); break;
    case HighlighterKind::Php: SynEdit->setLexer(SynPHPSyn); break;
  }
}

void TForm_View::LoadSourceText(const SourceText& source) {
  const std::string& text = source.Utf8;
  const size_t lineEnd = text.find_first_of("\r\n");
  if (lineEnd != std::string::npos)
    SynEdit->setEolMode(text[lineEnd] == '\n'                                    ? QsciScintilla::EolUnix
                        : lineEnd + 1 < text.size() && text[lineEnd + 1] == '\n' ? QsciScintilla::EolWindows
                                                                                 : QsciScintilla::EolMac);
  // By length, not as a C string: a NUL byte in the file must not cut the text short.
  SynEdit->SendScintilla(QsciScintillaBase::SCI_CLEARALL);
  SynEdit->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<unsigned long>(text.size()), text.data());
  SynEdit->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
  SynEdit->setModified(false);
  Encoding = source.Encoding;
  Bom = source.Bom;
}

std::string TForm_View::EditorText() const {
  const long length = SynEdit->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  std::string text(size_t(length) + 1, '\0');
  SynEdit->SendScintilla(QsciScintillaBase::SCI_GETTEXT, static_cast<unsigned long>(length + 1), text.data());
  text.resize(size_t(length));
  return text;
}

void TForm_View::ShowLineNumbers(bool visible) {
  QFont font("Verdana");
  font.setPointSize(8);
  SynEdit->setMarginsFont(font);
  SynEdit->setMarginsForegroundColor(ToQColor(int32_t(0xFF000015)));
  SynEdit->setMarginLineNumbers(0, visible);
  if (visible)
    SynEdit->setMarginWidth(0, QString("0%1").arg(SynEdit->lines()));
  else
    SynEdit->setMarginWidth(0, 0);
}

void TForm_View::SaveCodeFile() {
  SaveSourceFile(FileName, EditorText(), Encoding, Bom);
  SynEdit->setModified(false);
  FileTime = platform::FileTimeStamp(FileName.toStdString());
}

void TForm_View::SelectSourceRange(int begPos, int endPos) {
  using Base = QsciScintillaBase;
  if (begPos < 0 || endPos < 0) {
    const long caret = SynEdit->SendScintilla(Base::SCI_GETCURRENTPOS);
    SynEdit->SendScintilla(Base::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(caret));
    return;
  }
  const long length = SynEdit->SendScintilla(Base::SCI_GETLENGTH);
  const bool beyondEnd = begPos >= length || endPos >= length;
  const long begin = std::min<long>(begPos, length);
  const long stop =
      endPos >= length ? length : SynEdit->SendScintilla(Base::SCI_POSITIONAFTER, static_cast<unsigned long>(endPos));
  // Anchor after the last byte, caret on the first, in place of any rectangular or multiple
  // selection; neither call scrolls, so the scroll below starts from the view the user had.
  SynEdit->SendScintilla(Base::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(stop));
  SynEdit->SendScintilla(Base::SCI_SETCURRENTPOS, static_cast<unsigned long>(begin));
  ScrollSelectionIntoView();
  if (beyondEnd) {
    const long line = SynEdit->SendScintilla(Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(begin));
    SynEdit->SendScintilla(Base::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(std::max(0L, line - 3)));
  }
}

void TForm_View::ScrollSelectionIntoView() {
  using Base = QsciScintillaBase;
  const auto send = [this](unsigned int message, long wParam, long lParam = 0) {
    return SynEdit->SendScintilla(message, static_cast<unsigned long>(wParam), lParam);
  };
  const long anchor = send(Base::SCI_GETANCHOR, 0), caret = send(Base::SCI_GETCURRENTPOS, 0);
  const long begin = std::min(anchor, caret), stop = std::max(anchor, caret);
  const long last = stop > begin ? send(Base::SCI_POSITIONBEFORE, stop) : begin;
  const auto lineOf = [&](long pos) { return send(Base::SCI_LINEFROMPOSITION, pos); };
  const auto displayLine = [&](long pos) { return send(Base::SCI_VISIBLEFROMDOCLINE, lineOf(pos)); };
  // Pixels from the beginning of the position's line, whatever the view's horizontal scroll.
  const auto lineX = [&](long pos) {
    const long lineStart = send(Base::SCI_POSITIONFROMLINE, lineOf(pos));
    return int(send(Base::SCI_POINTXFROMPOSITION, 0, pos) - send(Base::SCI_POINTXFROMPOSITION, 0, lineStart));
  };
  const int xOffset = int(send(Base::SCI_GETXOFFSET, 0));
  const int textLeft =
      int(send(Base::SCI_POINTXFROMPOSITION, 0, send(Base::SCI_POSITIONFROMLINE, lineOf(begin)))) + xOffset;
  SelectionPlace place;
  place.FirstLine = send(Base::SCI_GETFIRSTVISIBLELINE, 0);
  place.LinesOnScreen = std::max(1L, send(Base::SCI_LINESONSCREEN, 0));
  place.BegLine = displayLine(begin);
  place.EndLine = displayLine(last);
  place.BegLeft = lineX(begin);
  const long afterBegin = send(Base::SCI_POSITIONAFTER, begin);
  place.BegRight = lineOf(afterBegin) == lineOf(begin) ? lineX(afterBegin) : place.BegLeft + 1;
  // A selection that ends with a line break ends where its last line does.
  place.EndRight = lineOf(stop) == lineOf(last) ? lineX(stop) : lineX(last);
  place.TextWidth = std::max(1, SynEdit->viewport()->width() - textLeft - int(send(Base::SCI_GETMARGINRIGHT, 0)));
  const EditorScroll scroll = ScrollToShowSelection(place);
  send(Base::SCI_SETFIRSTVISIBLELINE, scroll.FirstLine);
  // The horizontal scroll bar clamps the offset to the scroll width: widen it first.
  if (scroll.XOffset + place.TextWidth > send(Base::SCI_GETSCROLLWIDTH, 0))
    send(Base::SCI_SETSCROLLWIDTH, scroll.XOffset + place.TextWidth);
  send(Base::SCI_SETXOFFSET, scroll.XOffset);
}
