// Counted arrays and strings in the shared runtime's layout: a 32-bit reference count, a 32-bit
// length, then the data; the pointer points at the first element. All allocation is malloc/free,
// so a block made inside a module stays valid after the module is unloaded.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "SysRecords.h"

struct CountedHeader {
  int32_t RefCount;
  int32_t Length;
};
static_assert(sizeof(CountedHeader) == 8);

// A new word list of count zeroed words, reference count 1; null for a count of 0.
TKxWord* AllocWords(int32_t count);
int32_t WordCount(const TKxWord* words);
void FreeWords(TKxWord* words);
// Reference count of a non-empty list; the builder raises it while it works on a list.
int32_t& WordsRefCount(TKxWord* words);

// A new NUL-terminated counted string holding text; null for the empty text. Throws
// std::length_error for a text whose length does not fit the 32-bit length field.
char* AllocCountedString(std::string_view text);
int32_t CountedStringLength(const char* text);
std::string_view CountedStringView(const char* text);
void FreeCountedString(char* text);

// Owners of a word list or counted string that free it with the functions above.
struct WordsDeleter {
  void operator()(TKxWord* words) const { FreeWords(words); }
};
struct CountedStringDeleter {
  void operator()(char* text) const { FreeCountedString(text); }
};
using WordsHolder = std::unique_ptr<TKxWord, WordsDeleter>;
using CountedHolder = std::unique_ptr<char, CountedStringDeleter>;
