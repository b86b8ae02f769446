// Linking every opening brace and parenthesis of a word list with its partner through LinkID.
#pragma once

#include <cstdint>
#include <vector>

#include "WordList.h"

// Links the opener at index with its partner (braces and parentheses), skipping nested groups whole;
// returns the partner's index, the LinkID when already linked, or index+1 when there is none.
// Any other kind returns index+1 and changes nothing.
int32_t MatchLink(WordSpan words, int32_t index);

// Clears every LinkID, then links the list as MatchLink called for each opener in list order
// would, in one backward pass. Returns the openers left without a partner, in list order.
std::vector<int32_t> LinkBrackets(WordSpan words);
