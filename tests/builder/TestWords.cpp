/*
 * Turns a small source into the word list the builder expects, in one left-to-right scan. It also
 * makes bare lists of given kinds for tests that need no text.
 */
#include "TestWords.h"

#include <cctype>
#include <map>

std::vector<TKxWord> TestWords(std::string_view source) {
  static const std::map<std::string, int, std::less<>> kinds = {
      {"<?php", 3000},  {"<?=", 3001},      {"?>", 3002},     {"<%", 3003},     {"%>", 3004},    {";", 1},
      {":", 2},         {"{", 4},           {"}", 5},         {"(", 9},         {")", 10},       {"if", 301},
      {"else", 304},    {"elseif", 308},    {"for", 501},     {"foreach", 501}, {"while", 601},  {"do", 701},
      {"switch", 801},  {"case", 806},      {"default", 805}, {"try", 901},     {"break", 1003}, {"continue", 1004},
      {"return", 1005}, {"function", 1104}, {"class", 1114},  {"public", 401}};
  std::vector<TKxWord> words;
  auto add = [&](size_t beg, size_t end, int kind) {
    // Positions are inclusive, so a one-character word has equal begin and end.
    words.push_back(TKxWord{int16_t(kind), int32_t(beg), int32_t(end), 0});
  };
  size_t i = 0;
  while (i < source.size()) {
    if (std::isspace(static_cast<unsigned char>(source[i]))) {
      ++i;
    } else if (source.substr(i, 2) == "//") {
      size_t end = source.find('\n', i);
      end = end == std::string_view::npos ? source.size() : end;
      // A line comment stops before its newline, which the next pass skips as whitespace; with no
      // newline it runs to the last character.
      add(i, end - 1, 101);
      i = end;
    } else if (source.substr(i, 2) == "/*") {
      size_t end = source.find("*/", i + 2);
      // An unclosed block comment runs to the end of the source.
      end = end == std::string_view::npos ? source.size() : end + 2;
      add(i, end - 1, 102);
      i = end;
    } else if (std::string_view(";:{}()").find(source[i]) != std::string_view::npos) {
      add(i, i, kinds.find(source.substr(i, 1))->second);
      ++i;
    } else {
      size_t end = i;
      while (end < source.size() && !std::isspace(static_cast<unsigned char>(source[end])) &&
             std::string_view(";:{}()").find(source[end]) == std::string_view::npos)
        ++end;
      std::string_view word = source.substr(i, end - i);
      auto known = kinds.find(word);
      // A word such as @3005 takes its kind from the digits after the @; a word that is neither in
      // the table nor starts with @ is kind 0.
      int kind = known != kinds.end() ? known->second : word[0] == '@' ? std::stoi(std::string(word.substr(1))) : 0;
      add(i, end - 1, kind);
      i = end;
    }
  }
  return words;
}

std::vector<TKxWord> KindWords(const std::vector<int>& kinds) {
  std::vector<TKxWord> words;
  // Word i gets begin and end i, so positions double as indices.
  for (int kind : kinds) words.push_back(TKxWord{int16_t(kind), int32_t(words.size()), int32_t(words.size()), 0});
  return words;
}
