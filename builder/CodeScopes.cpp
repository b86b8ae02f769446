#include "CodeScopes.h"

#include <algorithm>

#include "WordKinds.h"

namespace {

int ClosingTagOf(int mode) {
  return mode == 2 ? WordKind::AspCloseTag : mode == 3 ? WordKind::ScriptClose : WordKind::CloseTag;
}

// The mode a word opens when no region is open, with the word after which the region begins;
// -1 when it opens none.
int OpenedMode(WordSpan words, int32_t i, int32_t& openAt) {
  openAt = i;
  switch (words[size_t(i)].Kind) {
    case WordKind::OpenTag: return 0;
    case WordKind::ShortOpenTag: return 1;
    case WordKind::AspOpenTag: return 2;
    case WordKind::ScriptOpen: {
      const int32_t last = std::min<int32_t>(i + 10, int32_t(words.size()) - 1);
      for (int32_t m = i + 1; m <= last; ++m)
        if (words[size_t(m)].Kind == WordKind::ScriptOpenEnd) {
          openAt = m;
          return 3;
        }
      return -1;
    }
    default: return -1;
  }
}

}  // namespace

TKxScopes BuildScopes(WordSpan words) {
  TKxScopes scopes;
  int mode = -1;  // -1: no region open
  int32_t openAt = 0;
  for (int32_t i = 0; i < int32_t(words.size()); ++i) {
    if (mode < 0) mode = OpenedMode(words, i, openAt);
    // A mode 3 region begins after its 3008 word, so only a later closing tag closes it.
    if (mode >= 0 && i > openAt && words[size_t(i)].Kind == ClosingTagOf(mode)) {
      scopes.push_back({0, openAt, i});
      mode = -1;
    }
  }
  if (scopes.empty() && mode >= 0) scopes.push_back({0, openAt, int32_t(words.size())});
  return scopes;
}

void SetScopeOffsets(TKxScopes& scopes) {
  int32_t offset = 0;
  for (TKxScope& scope : scopes) {
    scope.Offset = offset;
    offset += scope.Close - scope.Open - 1;
  }
}

void RemapLinks(WordSpan words, const TKxScopes& scopes) {
  for (const TKxScope& scope : scopes)
    for (int32_t i = scope.Open + 1; i < scope.Close; ++i) {
      const int32_t link = words[size_t(i)].LinkID;  // a packed field: read and written by value
      if (link <= 0) continue;
      // Regions are in text order and apart: the last one opening before the partner is the only
      // one that can hold it.
      auto after = std::upper_bound(scopes.begin(), scopes.end(), link,
                                    [](int32_t value, const TKxScope& s) { return value <= s.Open; });
      const bool inside = after != scopes.begin() && link < std::prev(after)->Close;
      words[size_t(i)].LinkID = inside ? link - std::prev(after)->Open - 1 + std::prev(after)->Offset : 0;
    }
}

std::vector<TKxWord> ConcatScopes(WordSpan words, const TKxScopes& scopes) {
  std::vector<TKxWord> result;
  for (const TKxScope& scope : scopes)
    result.insert(result.end(), words.begin() + scope.Open + 1, words.begin() + scope.Close);
  return result;
}
