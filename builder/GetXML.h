// The structure XML of a PHP source text and its word list: the work behind the module's GetXML.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "SysRecords.h"
#include "WordList.h"

// How many openers without a partner are reported one by one; the rest are counted in one message.
inline constexpr size_t kMaxLinkMessages = 20;

// Links the brackets of words in place (reporting each opener without a partner), cuts out the
// code regions and builds their structure. Returns the serialised document (GB2312, CR LF), or
// an empty string when the text has no code region. Throws on failure.
std::string BuildStructureXml(std::string_view text, WordSpan words);

// GetXML's contract on counted data: empties *result, then sets it to a new counted string with
// the structure XML; on failure shows "GetXML DLL false! " and leaves it empty.
void RunGetXML(char** result, const char* text, TKxWords words);
