// The PHP word scanner: cuts PHP source text into the word list that the structure builder reads.
#pragma once

#include <string_view>
#include <vector>

#include "SysRecords.h"

namespace scanner {

// The words of text in text order, LinkID 0, positions as byte offsets. Inside the code regions
// every lexeme but white space is a word; outside them only the region tags are.
std::vector<TKxWord> ScanPhpWords(std::string_view text);

}  // namespace scanner
