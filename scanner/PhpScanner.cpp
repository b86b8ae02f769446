/*
 * Splits PHP text embedded in a page into TKxWord entries, each holding a kind and its first and
 * last byte offsets. WordScanner alternates between page text, where it only looks for opening
 * tags, and code. In code, each ScanCode call records one lexeme measured by the PhpLexemes and
 * PhpLiterals helpers. Significant words are also passed to a PhpWordRoles built over the same
 * words vector. A closing tag returns to page text, and a countdown started after __halt_compiler
 * can end the scan early.
 */
#include "PhpScanner.h"

#include <cstring>

#include "PhpKeywords.h"
#include "PhpLexemes.h"
#include "PhpLiterals.h"
#include "PhpWordRoles.h"
#include "WordKinds.h"

namespace scanner {

namespace {

// Significant words read after __halt_compiler before the rest of the file becomes raw data: ( ) ;
constexpr int kHaltCompilerTail = 3;

// Control bytes other than tab, CR and LF, plus DEL; ScanCode merges a run of them into one
// BadBytes word.
bool IsBadByte(unsigned char c) { return (c < 0x20 && !IsCodeSpace(c)) || c == 0x7f; }

// The token of an operator of length bytes that starts with first and second.
Token OperatorToken(unsigned char first, unsigned char second, size_t length) {
  // Only a few single-byte operators get their own token; every other one is Other.
  if (length == 1) {
    switch (first) {
      case ',': return Token::Comma;
      case '&': return Token::Amp;
      case '?': return Token::Question;
      case '|': return Token::Pipe;
      default: return Token::Other;
    }
  }
  // Tells -> from =>; the three-byte ?-> counts as an Arrow too.
  if (length == 2 && second == '>' && (first == '-' || first == '='))
    return first == '-' ? Token::Arrow : Token::DoubleArrow;
  return length == 3 && first == '?' && second == '-' ? Token::Arrow : Token::Other;
}

class WordScanner {
 public:
  // Reserves about one word per three bytes, plus 16, to limit regrowth.
  explicit WordScanner(std::string_view text) : text_(text), roles_(words_) { words_.reserve(text.size() / 3 + 16); }

  std::vector<TKxWord> Run() {
    while (pos_ < text_.size()) {
      if (inCode_)
        ScanCode();
      else
        ScanPage();
    }
    return std::move(words_);
  }

 private:
  unsigned char At(size_t pos) const { return scanner::At(text_, pos); }

  // end is exclusive.
  void Add(size_t beg, size_t end, int16_t kind) {
    // Stores the last byte, not the end: a word over bytes 4..6 (end 7) records 4 and 6, with 0 in
    // the trailing field. Moving pos_ to end is how every lexeme advances the scan.
    words_.push_back({kind, int32_t(beg), int32_t(end - 1), 0});
    pos_ = end;
  }

  // Roles see each word after it is stored. When haltTail_ counts down to 0, pos_ jumps to the end
  // and the rest of the text becomes no words. The count is set to three whenever the roles report
  // HaltCompilerSeen.
  void AddSignificant(size_t beg, size_t end, int16_t kind, Token token, PhpKeyword keyword = PhpKeyword::None) {
    Add(beg, end, kind);
    roles_.Significant(token, keyword);
    if (haltTail_ > 0 && --haltTail_ == 0) pos_ = text_.size();
    if (roles_.HaltCompilerSeen()) haltTail_ = kHaltCompilerTail;
  }

  void OpenRegion(Region region) {
    inCode_ = true;
    region_ = region;
    roles_.RegionOpened();
  }

  // Page text up to and including the next opening tag.
  void ScanPage() {
    while (pos_ < text_.size()) {
      // memchr finds the next < directly; the page bytes before it produce no words.
      const void* found = std::memchr(text_.data() + pos_, '<', text_.size() - pos_);
      if (!found) break;
      size_t lt = static_cast<const char*>(found) - text_.data();
      // pos_ moves past the < first, so a < that opens nothing is not examined again.
      pos_ = lt + 1;
      if (OpenTagAt(lt)) return;
    }
    pos_ = text_.size();
  }

  bool OpenTagAt(size_t lt) {
    unsigned char next = At(lt + 1);
    if (next == '?') {
      // <?php counts only when followed by white space or the end of the text; for example, <?phpx
      // falls through to a two-byte <? tag.
      if (MatchesFolded(text_, lt + 2, "php") && (lt + 5 == text_.size() || IsCodeSpace(At(lt + 5)))) {
        Add(lt, lt + 5, WordKind::OpenTag);
      } else if (At(lt + 2) == '=') {
        Add(lt, lt + 3, WordKind::ShortOpenTag);
      } else if (MatchesFolded(text_, lt + 2, "xml") && (IsCodeSpace(At(lt + 5)) || At(lt + 5) == '?')) {
        return false;  // an XML declaration in the page, not a short tag
      } else {
        Add(lt, lt + 2, WordKind::ShortOpenTag);
      }
      OpenRegion(Region::Php);
      return true;
    }
    if (next == '%') {
      // <%= takes three bytes, <% takes two.
      Add(lt, At(lt + 2) == '=' ? lt + 3 : lt + 2, WordKind::AspOpenTag);
      OpenRegion(Region::Asp);
      return true;
    }
    if (next == 's' || next == 'S') return OpenScriptTag(lt);
    return false;
  }

  // <script language="php">, with the value bare or in either quotes.
  bool OpenScriptTag(size_t lt) {
    // Needs at least one white-space byte after <script, then language = php in any case, with
    // spaces allowed around =. Only <script and the final > become words; the attribute text
    // between them is recorded as nothing.
    if (!MatchesFolded(text_, lt, "<script")) return false;
    size_t p = lt + 7;
    size_t spaced = p;
    while (IsCodeSpace(At(p))) ++p;
    if (p == spaced || !MatchesFolded(text_, p, "language")) return false;
    p += 8;
    while (IsCodeSpace(At(p))) ++p;
    if (At(p) != '=') return false;
    ++p;
    while (IsCodeSpace(At(p))) ++p;
    unsigned char quote = At(p) == '"' || At(p) == '\'' ? At(p) : 0;
    if (quote) ++p;
    if (!MatchesFolded(text_, p, "php")) return false;
    p += 3;
    // A quoted value must close with the same quote.
    if (quote && At(p++) != quote) return false;
    while (IsCodeSpace(At(p))) ++p;
    if (At(p) != '>') return false;
    Add(lt, lt + 7, WordKind::ScriptOpen);
    Add(p, p + 1, WordKind::ScriptOpenEnd);
    OpenRegion(Region::Script);
    return true;
  }

  // One lexeme of code.
  void ScanCode() {
    while (pos_ < text_.size() && IsCodeSpace(text_[pos_])) ++pos_;
    // White space at the end of the text ends the code scan with no word.
    if (pos_ >= text_.size()) return;
    const size_t b = pos_;
    const unsigned char c = text_[b];
    switch (c) {
      case '$':
        if (IsLabelStart(At(b + 1)))
          AddSignificant(b, SkipLabel(text_, b + 1), WordKind::Variable, Token::Variable);
        else
          AddSignificant(b, b + 1, WordKind::Operator, Token::Other);
        return;
      case '\'': AddSignificant(b, SkipSingleQuoted(text_, b), WordKind::String, Token::Other); return;
      case '"': AddSignificant(b, SkipDoubleQuoted(text_, b), WordKind::String, Token::Other); return;
      case '`': AddSignificant(b, SkipBacktick(text_, b), WordKind::String, Token::Other); return;
      case '#':
      case '/': AddCommentOrSlash(b); return;
      case '(':
        // A cast such as (int) is one word; otherwise the ( is a plain parenthesis.
        if (size_t cast = CastLength(text_, b))
          AddSignificant(b, b + cast, WordKind::Cast, Token::Other);
        else
          AddSignificant(b, b + 1, WordKind::OpenParen, Token::OpenParen);
        return;
      case ')': AddSignificant(b, b + 1, WordKind::CloseParen, Token::CloseParen); return;
      case '{': AddSignificant(b, b + 1, WordKind::OpenBrace, Token::OpenBrace); return;
      case '}': AddSignificant(b, b + 1, WordKind::CloseBrace, Token::Other); return;
      case ';': AddSignificant(b, b + 1, WordKind::Semicolon, Token::Semicolon); return;
      case ':':
        if (At(b + 1) == ':')
          AddSignificant(b, b + 2, WordKind::Operator, Token::DoubleColon);
        else
          AddSignificant(b, b + 1, WordKind::Colon, Token::Colon);
        return;
      case '?':
      case '%':
        // ? and % may start the region's closer; otherwise they are operators, so %> inside a
        // <?php region is an operator.
        if (size_t closer = CloserLength(text_, b, region_))
          AddCloser(b, closer);
        else
          AddOperator(b);
        return;
      case '<': AddAngle(b); return;
      case '\\':
        if (IsLabelStart(At(b + 1)))
          AddSignificant(b, SkipName(text_, b + 1), WordKind::Name, Token::QualifiedName);
        else
          AddOperator(b);
        return;
      case '.':
        // A dot before a digit starts a number, as in .5; any other dot is an operator.
        if (IsDigit(At(b + 1)))
          AddSignificant(b, SkipNumber(text_, b), WordKind::Number, Token::Other);
        else
          AddOperator(b);
        return;
      case 'b':
      case 'B':
        // A b or B that starts no binary string falls through and is scanned as a label.
        if (AddBinaryString(b)) return;
        break;
      default: break;
    }
    if (IsDigit(c)) {
      AddSignificant(b, SkipNumber(text_, b), WordKind::Number, Token::Other);
    } else if (IsLabelStart(c)) {
      AddLabel(b);
    } else if (IsBadByte(c)) {
      size_t end = b + 1;
      while (end < text_.size() && IsBadByte(text_[end])) ++end;
      // A whole run of bad bytes becomes one word.
      AddSignificant(b, end, WordKind::BadBytes, Token::Other);
    } else {
      AddOperator(b);
    }
  }

  // Comments, attributes, and the division operators.
  void AddCommentOrSlash(size_t b) {
    const unsigned char next = At(b + 1);
    if (text_[b] == '#' && next == '[')
      Add(b, SkipAttribute(text_, b), WordKind::Attribute);
    else if (text_[b] == '#' || next == '/')
      Add(b, SkipLineComment(text_, b, region_), WordKind::LineComment);
    else if (next == '*')
      Add(b, SkipBlockComment(text_, b), IsDocComment(text_, b) ? WordKind::DocComment : WordKind::BlockComment);
    else
      AddOperator(b);
  }

  // </script> closing a script region, a heredoc, or a comparison or shift operator.
  void AddAngle(size_t b) {
    // In a script region, </script> closes it; otherwise <<< may start a heredoc, and SkipHeredoc
    // returns b when it does not.
    if (size_t closer = CloserLength(text_, b, region_)) {
      AddCloser(b, closer);
    } else if (size_t heredocEnd = SkipHeredoc(text_, b); heredocEnd != b) {
      AddSignificant(b, heredocEnd, WordKind::Heredoc, Token::Other);
    } else {
      AddOperator(b);
    }
  }

  void AddLabel(size_t b) {
    size_t end = SkipName(text_, b);
    std::string_view label = text_.substr(b, end - b);
    // A name containing a backslash is a qualified name and is never looked up as a keyword.
    if (label.find('\\') != std::string_view::npos) {
      AddSignificant(b, end, WordKind::Name, Token::QualifiedName);
    } else {
      AddSignificant(b, end, WordKind::Name, Token::Label, FindPhpKeyword(label));
    }
  }

  // b'...', b"...", b<<<EOT: the binary-string prefix belongs to the string.
  bool AddBinaryString(size_t b) {
    unsigned char next = At(b + 1);
    if (next == '\'')
      AddSignificant(b, SkipSingleQuoted(text_, b + 1), WordKind::String, Token::Other);
    else if (next == '"')
      AddSignificant(b, SkipDoubleQuoted(text_, b + 1), WordKind::String, Token::Other);
    else if (size_t end = next == '<' ? SkipHeredoc(text_, b + 1) : b + 1; end != b + 1)
      AddSignificant(b, end, WordKind::Heredoc, Token::Other);
    else
      return false;
    return true;
  }

  void AddOperator(size_t b) {
    size_t length = OperatorLength(text_, b);
    AddSignificant(b, b + length, WordKind::Operator, OperatorToken(text_[b], At(b + 1), length));
  }

  void AddCloser(size_t b, size_t length) {
    // Indexed by region_, so the order must follow the Region enum: Php, Asp, Script.
    static constexpr int16_t kCloserKinds[] = {WordKind::CloseTag, WordKind::AspCloseTag, WordKind::ScriptClose};
    AddSignificant(b, b + length, kCloserKinds[int(region_)], Token::CloseTag);
    // Back to page text; the next ScanPage looks for a new opening tag.
    inCode_ = false;
  }

  std::string_view text_;
  std::vector<TKxWord> words_;
  PhpWordRoles roles_;
  size_t pos_ = 0;
  bool inCode_ = false;
  // Set by OpenRegion, and decides which closing tag ends code.
  Region region_ = Region::Php;
  // The significant words left before the scan stops after __halt_compiler; 0 when no countdown is
  // running.
  int haltTail_ = 0;
};

}  // namespace

std::vector<TKxWord> ScanPhpWords(std::string_view text) { return WordScanner(text).Run(); }

}  // namespace scanner
