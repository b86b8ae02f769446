#include "PhpLexemes.h"

#include <array>

namespace scanner {

namespace {

bool IsHexDigit(unsigned char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsOctalDigit(unsigned char c) { return c >= '0' && c <= '7'; }
bool IsBinaryDigit(unsigned char c) { return c == '0' || c == '1'; }
// Decimal digits as a type of its own, so that the digit loops inline the test.
constexpr auto kDecimalDigit = [](unsigned char c) { return IsDigit(c); };

// Digits with single underscores between them: 1_000_000.
template <typename DigitTest>
size_t SkipDigits(std::string_view text, size_t pos, DigitTest isDigit) {
  while (pos < text.size() && isDigit(At(text, pos))) ++pos;
  while (At(text, pos) == '_' && isDigit(At(text, pos + 1))) {
    pos += 2;
    while (pos < text.size() && isDigit(At(text, pos))) ++pos;
  }
  return pos;
}

size_t SkipPrefixedInteger(std::string_view text, size_t pos, bool (*isDigit)(unsigned char)) {
  return isDigit(At(text, pos + 2)) ? SkipDigits(text, pos + 2, isDigit) : pos;
}

constexpr std::array<std::string_view, 12> kCastTypes{"int",  "integer", "bool",   "boolean", "float",  "double",
                                                      "real", "string",  "binary", "array",   "object", "unset"};

}  // namespace

bool MatchesFolded(std::string_view text, size_t pos, std::string_view word) {
  if (pos > text.size() || text.size() - pos < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    unsigned char c = text[pos + i];
    if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
    if (c != static_cast<unsigned char>(word[i])) return false;
  }
  return true;
}

size_t SkipLabel(std::string_view text, size_t pos) {
  while (pos < text.size() && IsLabelChar(text[pos])) ++pos;
  return pos;
}

size_t SkipName(std::string_view text, size_t pos) {
  pos = SkipLabel(text, pos);
  while (At(text, pos) == '\\' && IsLabelStart(At(text, pos + 1))) pos = SkipLabel(text, pos + 1);
  return pos;
}

size_t SkipNumber(std::string_view text, size_t pos) {
  if (At(text, pos) == '0') {
    size_t end = pos;
    switch (At(text, pos + 1)) {
      case 'x':
      case 'X': end = SkipPrefixedInteger(text, pos, IsHexDigit); break;
      case 'o':
      case 'O': end = SkipPrefixedInteger(text, pos, IsOctalDigit); break;
      case 'b':
      case 'B': end = SkipPrefixedInteger(text, pos, IsBinaryDigit); break;
      default: break;
    }
    if (end != pos) return end;
  }
  size_t end = SkipDigits(text, pos, kDecimalDigit);
  if (At(text, end) == '.' && (end > pos || IsDigit(At(text, end + 1)))) end = SkipDigits(text, end + 1, kDecimalDigit);
  if (At(text, end) == 'e' || At(text, end) == 'E') {
    size_t digits = end + 1;
    if (At(text, digits) == '+' || At(text, digits) == '-') ++digits;
    if (IsDigit(At(text, digits))) end = SkipDigits(text, digits, kDecimalDigit);
  }
  return end;
}

size_t CastLength(std::string_view text, size_t pos) {
  size_t type = pos + 1;
  while (IsTabOrSpace(At(text, type))) ++type;
  size_t typeEnd = type;
  while ((At(text, typeEnd) | 0x20) >= 'a' && (At(text, typeEnd) | 0x20) <= 'z') ++typeEnd;
  size_t close = typeEnd;
  while (IsTabOrSpace(At(text, close))) ++close;
  if (At(text, close) != ')') return 0;
  for (std::string_view name : kCastTypes) {
    if (name.size() == typeEnd - type && MatchesFolded(text, type, name)) return close + 1 - pos;
  }
  return 0;
}

size_t OperatorLength(std::string_view text, size_t pos) {
  const unsigned char c = text[pos];
  const unsigned char c1 = At(text, pos + 1);
  const unsigned char c2 = At(text, pos + 2);
  switch (c) {
    case '=':  // = == === =>
      if (c1 == '=') return c2 == '=' ? 3 : 2;
      return c1 == '>' ? 2 : 1;
    case '!':  // ! != !==
      if (c1 == '=') return c2 == '=' ? 3 : 2;
      return 1;
    case '<':  // < <= <=> << <<= <>
      if (c1 == '=') return c2 == '>' ? 3 : 2;
      if (c1 == '<') return c2 == '=' ? 3 : 2;
      return c1 == '>' ? 2 : 1;
    case '>':  // > >= >> >>=
      if (c1 == '>') return c2 == '=' ? 3 : 2;
      return c1 == '=' ? 2 : 1;
    case '*':  // * *= ** **=
      if (c1 == '*') return c2 == '=' ? 3 : 2;
      return c1 == '=' ? 2 : 1;
    case '?':  // ? ?? ??= ?->
      if (c1 == '?') return c2 == '=' ? 3 : 2;
      return c1 == '-' && c2 == '>' ? 3 : 1;
    case '.':  // . .= ...
      if (c1 == '.' && c2 == '.') return 3;
      return c1 == '=' ? 2 : 1;
    case '-':  // - -= -- ->
      return c1 == '=' || c1 == '-' || c1 == '>' ? 2 : 1;
    case '+':  // + += ++
      return c1 == '=' || c1 == '+' ? 2 : 1;
    case '&':  // & &= &&
      return c1 == '=' || c1 == '&' ? 2 : 1;
    case '|':  // | |= ||
      return c1 == '=' || c1 == '|' ? 2 : 1;
    case '/':
    case '%':
    case '^': return c1 == '=' ? 2 : 1;
    case ':': return c1 == ':' ? 2 : 1;
    default: return 1;
  }
}

size_t SkipLineComment(std::string_view text, size_t pos, Region region) {
  const char closerStart = region == Region::Php ? '?' : region == Region::Asp ? '%' : '<';
  for (; pos < text.size(); ++pos) {
    char c = text[pos];
    if (c == '\n' || c == '\r') break;
    if (c == closerStart && CloserLength(text, pos, region) > 0) break;
  }
  return pos;
}

size_t SkipBlockComment(std::string_view text, size_t pos) {
  size_t close = text.find("*/", pos + 2);
  return close == std::string_view::npos ? text.size() : close + 2;
}

bool IsDocComment(std::string_view text, size_t pos) {
  return text.substr(pos, 3) == "/**" && IsCodeSpace(At(text, pos + 3));
}

size_t CloserLength(std::string_view text, size_t pos, Region region) {
  switch (region) {
    case Region::Php: return text.substr(pos, 2) == "?>" ? 2 : 0;
    case Region::Asp: return text.substr(pos, 2) == "%>" ? 2 : 0;
    case Region::Script: {
      if (!MatchesFolded(text, pos, "</script")) return 0;
      size_t end = pos + 8;
      while (IsCodeSpace(At(text, end))) ++end;
      return At(text, end) == '>' ? end + 1 - pos : 0;
    }
  }
  return 0;
}

}  // namespace scanner
