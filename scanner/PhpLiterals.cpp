/*
 * Finds the end of PHP string-like lexemes. Single-quoted strings and nowdocs are scanned
 * directly. Double-quoted strings, backticks, heredocs and attributes run an InterpolationScanner,
 * which keeps a stack of frames (quoted text, heredoc body or bracketed code). It steps the top
 * frame until the stack empties or the text ends. Code frames push quoted and heredoc frames, and
 * those push code frames at {$ or ${, so nesting of any depth grows a vector instead of the call
 * stack.
 */
#include "PhpLiterals.h"

#include <cstdint>
#include <vector>

#include "PhpLexemes.h"

namespace scanner {

namespace {

// Holds what ParseHeredocStart found; Label, Nowdoc and Body are meaningful only when Valid is
// true.
struct HeredocStart {
  bool Valid = false;
  bool Nowdoc = false;
  std::string_view Label;
  size_t Body = 0;  // first byte of the first body line
};

// <<< [blanks] (label | "label" | 'label') line-break
HeredocStart ParseHeredocStart(std::string_view text, size_t pos) {
  HeredocStart start;
  if (text.substr(pos, 3) != "<<<") return start;
  size_t p = pos + 3;
  while (IsTabOrSpace(At(text, p))) ++p;
  // A double quote or no quote gives a heredoc, and a single quote gives a nowdoc; an opening
  // quote must be matched right after the label.
  char quote = At(text, p) == '\'' || At(text, p) == '"' ? text[p] : 0;
  if (quote) ++p;
  if (!IsLabelStart(At(text, p))) return start;
  size_t labelEnd = SkipLabel(text, p);
  start.Label = text.substr(p, labelEnd - p);
  p = labelEnd;
  if (quote) {
    if (At(text, p) != static_cast<unsigned char>(quote)) return start;
    ++p;
  }
  // The opener line must end at once in \n, \r\n or a lone \r. For <<<EOT\r\nbody, Body lands on
  // the b.
  if (At(text, p) == '\r')
    ++p;
  else if (At(text, p) != '\n')
    return start;
  if (At(text, p) == '\n') ++p;
  start.Valid = true;
  start.Nowdoc = quote == '\'';
  start.Body = p;
  return start;
}

// The end of the closing label when the line starting at lineStart closes the heredoc: blanks,
// the label, then a byte that cannot continue a label. Otherwise 0.
size_t ClosingLabelEnd(std::string_view text, size_t lineStart, std::string_view label) {
  size_t p = lineStart;
  while (IsTabOrSpace(At(text, p))) ++p;
  // The label must match exactly, case included. With EOT, "  EOT;" closes just before the ;,
  // while "EOTX" does not close.
  if (text.substr(p, label.size()) != label) return 0;
  size_t end = p + label.size();
  return end < text.size() && IsLabelChar(text[end]) ? 0 : end;
}

// Moves past the rest of the line and one line break, taking \r\n as a single break.
size_t NextLineStart(std::string_view text, size_t pos) {
  while (pos < text.size() && text[pos] != '\n' && text[pos] != '\r') ++pos;
  if (At(text, pos) == '\r') ++pos;
  if (At(text, pos) == '\n') ++pos;
  return pos;
}

size_t SkipNowdocBody(std::string_view text, size_t body, std::string_view label) {
  // Nowdoc bodies have no escapes or interpolation, so only line starts are checked for the label;
  // without a closing line the nowdoc runs to the end.
  for (size_t line = body; line < text.size(); line = NextLineStart(text, line)) {
    if (size_t end = ClosingLabelEnd(text, line, label)) return end;
  }
  return text.size();
}

// The interpolating lexemes nest: a string holds code in braces, which holds strings again.
// An explicit stack keeps hostile nesting from exhausting the call stack.
enum class FrameKind : uint8_t { Quoted, Heredoc, Code };

struct Frame {
  FrameKind Kind = FrameKind::Quoted;
  char Close = 0;          // Quoted: the closing quote; Code: the closing bracket
  char Open = 0;           // Code: the opening bracket that nests
  bool LineStart = false;  // Heredoc: the scan stands at the start of a body line
  uint32_t Depth = 1;      // Code: open brackets
  std::string_view Label;  // Heredoc: the closing label
};

Frame QuotedFrame(char quote) {
  Frame frame;
  frame.Kind = FrameKind::Quoted;
  frame.Close = quote;
  return frame;
}
Frame CodeFrame(char open, char close) {
  Frame frame;
  frame.Kind = FrameKind::Code;
  frame.Open = open;
  frame.Close = close;
  return frame;
}
Frame HeredocFrame(std::string_view label) {
  Frame frame;
  frame.Kind = FrameKind::Heredoc;
  frame.LineStart = true;
  frame.Label = label;
  return frame;
}

class InterpolationScanner {
 public:
  InterpolationScanner(std::string_view text, size_t pos, Frame first) : text_(text), pos_(pos) {
    frames_.push_back(first);
  }

  // Returns the position after the outermost lexeme once its frame pops; if the text ends with
  // frames still open, it returns the text's length.
  size_t Run() {
    while (!frames_.empty() && pos_ < text_.size()) {
      switch (frames_.back().Kind) {
        case FrameKind::Quoted: StepQuoted(); break;
        case FrameKind::Heredoc: StepHeredoc(); break;
        case FrameKind::Code: StepCode(); break;
      }
    }
    return frames_.empty() ? pos_ : text_.size();
  }

 private:
  // Opens code at {$ or ${; returns whether it did.
  bool TryOpenInterpolation() {
    char c = text_[pos_];
    char next = At(text_, pos_ + 1);
    // For {$ only the brace is consumed, so the $ is scanned as code inside the new frame. For ${
    // both bytes go. Either way the frame starts at depth 1 and waits for its closing brace.
    if (c == '{' && next == '$') {
      pos_ += 1;
    } else if (c == '$' && next == '{') {
      pos_ += 2;
    } else {
      return false;
    }
    frames_.push_back(CodeFrame('{', '}'));
    return true;
  }

  void StepQuoted() {
    const char close = frames_.back().Close;
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == close) {
        ++pos_;
        frames_.pop_back();
        return;
      }
      if (c == '\\') {
        // A backslash skips the next byte, so an escaped quote does not close the string. A
        // trailing backslash can leave pos_ past the end, and Run then returns the text's length.
        pos_ += 2;
      } else if ((c == '{' || c == '$') && TryOpenInterpolation()) {
        return;
      } else {
        ++pos_;
      }
    }
  }

  void StepHeredoc() {
    Frame& frame = frames_.back();
    // The closing label is tested once, at the start of a body line; LineStart is cleared first so
    // the rest of the line is scanned as body text.
    if (frame.LineStart) {
      frame.LineStart = false;
      if (size_t end = ClosingLabelEnd(text_, pos_, frame.Label)) {
        pos_ = end;
        frames_.pop_back();
        return;
      }
    }
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == '\n' || c == '\r') {
        pos_ = NextLineStart(text_, pos_);
        frame.LineStart = true;
        return;
      }
      if (c == '\\') {
        // An escape never swallows a line break: the next line may close the heredoc.
        char next = At(text_, pos_ + 1);
        pos_ += (next == '\n' || next == '\r') ? 1 : 2;
      } else if ((c == '{' || c == '$') && TryOpenInterpolation()) {
        return;
      } else {
        ++pos_;
      }
    }
  }

  void StepCode() {
    char c = text_[pos_];
    Frame& frame = frames_.back();
    // The closing bracket is tested before the opening one. With {}, a nested { raises Depth, and
    // only the } that brings Depth to 0 pops the frame.
    if (c == frame.Close) {
      ++pos_;
      if (--frame.Depth == 0) frames_.pop_back();
    } else if (c == frame.Open) {
      ++pos_;
      ++frame.Depth;
    } else if (c == '\'') {
      // Single-quoted strings hold no interpolation, so they are skipped whole without a frame.
      pos_ = SkipSingleQuoted(text_, pos_);
    } else if (c == '"' || c == '`') {
      ++pos_;
      frames_.push_back(QuotedFrame(c));
    } else if (c == '<' && At(text_, pos_ + 1) == '<') {
      OpenHeredoc();
    } else if (c == '/' && At(text_, pos_ + 1) == '*') {
      pos_ = SkipBlockComment(text_, pos_);
    } else if ((c == '/' && At(text_, pos_ + 1) == '/') || (c == '#' && At(text_, pos_ + 1) != '[')) {
      pos_ = SkipLineComment(text_, pos_, Region::Php);
    } else {
      ++pos_;
    }
  }

  // A << that starts no heredoc is stepped over as two bytes. A nowdoc is skipped whole, and a
  // heredoc pushes a frame at its first body line.
  void OpenHeredoc() {
    HeredocStart start = ParseHeredocStart(text_, pos_);
    if (!start.Valid) {
      pos_ += 2;
    } else if (start.Nowdoc) {
      pos_ = SkipNowdocBody(text_, start.Body, start.Label);
    } else {
      pos_ = start.Body;
      frames_.push_back(HeredocFrame(start.Label));
    }
  }

  std::string_view text_;
  size_t pos_;
  std::vector<Frame> frames_;
};

}  // namespace

// A backslash skips one byte, so \' does not close the string; an unterminated string runs to the
// end of the text.
size_t SkipSingleQuoted(std::string_view text, size_t pos) {
  for (size_t p = pos + 1; p < text.size(); ++p) {
    if (text[p] == '\\')
      ++p;
    else if (text[p] == '\'')
      return p + 1;
  }
  return text.size();
}

size_t SkipDoubleQuoted(std::string_view text, size_t pos) {
  // Scanning starts after the opening quote, inside a frame closed by the same quote.
  return InterpolationScanner(text, pos + 1, QuotedFrame('"')).Run();
}

size_t SkipBacktick(std::string_view text, size_t pos) {
  return InterpolationScanner(text, pos + 1, QuotedFrame('`')).Run();
}

size_t SkipHeredoc(std::string_view text, size_t pos) {
  HeredocStart start = ParseHeredocStart(text, pos);
  if (!start.Valid) return pos;
  if (start.Nowdoc) return SkipNowdocBody(text, start.Body, start.Label);
  return InterpolationScanner(text, start.Body, HeredocFrame(start.Label)).Run();
}

size_t SkipAttribute(std::string_view text, size_t pos) {
  // Starts after #[ with one open [ counted, so only the matching ] ends the attribute; nested
  // brackets and strings inside are followed.
  return InterpolationScanner(text, pos + 2, CodeFrame('[', ']')).Run();
}

}  // namespace scanner
