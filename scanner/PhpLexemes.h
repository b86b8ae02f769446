// The lexemes of PHP code that the word scanner measures: names, numbers, casts, operators,
// comments and the closing tags of code regions. Each Skip function takes the position of the
// lexeme's first byte and returns the position just after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace scanner {

// The kind of code region the scanner is in, which decides its closing tag.
enum class Region : uint8_t {
  Php,     // <?php, <?=, <? ... ?>
  Asp,     // <% ... %>
  Script,  // <script language="php"> ... </script>
};

inline bool IsLabelStart(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
}
inline bool IsLabelChar(unsigned char c) { return IsLabelStart(c) || (c >= '0' && c <= '9'); }
inline bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
inline bool IsCodeSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
inline bool IsTabOrSpace(unsigned char c) { return c == ' ' || c == '\t'; }

// The byte at pos, or 0 past the end of text.
inline unsigned char At(std::string_view text, size_t pos) { return pos < text.size() ? text[pos] : 0; }

// Whether text holds word (ASCII, lower case) at pos, in any case.
bool MatchesFolded(std::string_view text, size_t pos, std::string_view word);

size_t SkipLabel(std::string_view text, size_t pos);
// A label followed by further \label parts (a qualified name).
size_t SkipName(std::string_view text, size_t pos);
// Decimal, hexadecimal, octal and binary integers, with digit separators; decimal fractions and exponents.
size_t SkipNumber(std::string_view text, size_t pos);
// The length of a cast such as "( int )" at pos, or 0.
size_t CastLength(std::string_view text, size_t pos);
// The length of the longest operator or punctuation mark at pos (at least 1).
size_t OperatorLength(std::string_view text, size_t pos);

// A # or // comment: it ends before the line break or before the region's closing tag.
size_t SkipLineComment(std::string_view text, size_t pos, Region region);
// A /* */ comment; an unterminated one runs to the end of the text.
size_t SkipBlockComment(std::string_view text, size_t pos);
// Whether the /* comment at pos is a doc comment (/** followed by white space).
bool IsDocComment(std::string_view text, size_t pos);

// The length of the region's closing tag at pos, or 0.
size_t CloserLength(std::string_view text, size_t pos, Region region);

}  // namespace scanner
