// The embedded-code regions of a word list and their words gathered into one list.
#pragma once

#include <cstdint>
#include <vector>

#include "WordList.h"

// One region: its words lie strictly between Open and Close.
struct TKxScope {
  int32_t Offset = 0;  // index of the region's first word in the concatenated list
  int32_t Open = 0;    // the opening tag word (for mode 3 the > that ends it)
  int32_t Close = 0;   // the closing tag word; one past the last word for a region never closed
};
using TKxScopes = std::vector<TKxScope>;

// The regions in text order, Offset not yet set. A region left open is kept only when it is the
// only one, and then runs to the end of the list.
TKxScopes BuildScopes(WordSpan words);

// Each region's Offset: the number of region words before it.
void SetScopeOffsets(TKxScopes& scopes);

// Rewrites the LinkID of every word inside a region as its partner's index in the concatenated
// list; a partner inside no region becomes 0.
void RemapLinks(WordSpan words, const TKxScopes& scopes);

// The words of the regions, in order, without the tag words.
std::vector<TKxWord> ConcatScopes(WordSpan words, const TKxScopes& scopes);
