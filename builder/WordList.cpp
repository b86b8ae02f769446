/*
 * Implements the word-list navigation helpers: scans forward or back over skipped kinds, searches
 * for a kind or a case label, and a clamped cut of source text. The two skipping scans report an
 * out-of-range start through ShowHostMessage and fall back to an end index.
 */
#include "WordList.h"

#include <algorithm>

#include "HostMessage.h"

bool IsCaseLabel(int kind) { return kind == WordKind::Case || kind == WordKind::Default; }

int32_t NextValidID(WordSpan words, int32_t index) {
  const int32_t high = int32_t(words.size()) - 1;
  if (index > high) {
    ShowHostMessage("\rError raise when NextValidID!\r");
    return high;
  }
  // A start of -1 or lower scans from word 0; when no unskipped word follows, high is returned
  // too.
  for (int32_t i = std::max(index, -1) + 1; i <= high; ++i)
    if (!IsSkippedKind(words[size_t(i)].Kind)) return i;
  return high;
}

int32_t PrevValidID(WordSpan words, int32_t index) {
  if (index < 0) {
    ShowHostMessage("\rError raise when PrevValidID!\r");
    return 0;
  }
  // A start past the end begins at the last word; when none is found, 0 comes back whatever word
  // 0's kind.
  for (int32_t i = std::min(index - 1, int32_t(words.size()) - 1); i >= 0; --i)
    if (!IsSkippedKind(words[size_t(i)].Kind)) return i;
  return 0;
}

int32_t FindKind(WordSpan words, int32_t from, int kind) {
  for (int32_t i = from < 0 ? 0 : from; i < int32_t(words.size()); ++i)
    if (words[size_t(i)].Kind == kind) return i;
  return -1;
}

int32_t FindCaseLabel(WordSpan words, int32_t from) {
  for (int32_t i = from < 0 ? 0 : from; i < int32_t(words.size()); ++i)
    if (IsCaseLabel(words[size_t(i)].Kind)) return i;
  return -1;
}

std::string CopyTextRange(std::string_view text, int32_t beg, int32_t end) {
  // Reversed or negative ranges and starts past the text give empty; an end past the text is cut
  // to its last byte, so beg 5, end 99 on 10 bytes gives bytes 5 to 9.
  if (end < beg || beg < 0 || size_t(beg) >= text.size()) return {};
  size_t last = std::min(size_t(end), text.size() - 1);
  return std::string(text.substr(size_t(beg), last - size_t(beg) + 1));
}
