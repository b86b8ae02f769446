/*
 * Allocates word lists and counted strings as one calloc block: an 8-byte header holding a
 * reference count and a length, followed by the data. Callers get a pointer to the data, just past
 * the header. HeaderOf steps back from that pointer to reach the header, so every read, count and
 * free here needs either null or a pointer returned by one of the Alloc functions.
 */
#include "CountedData.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

namespace {

CountedHeader* HeaderOf(const void* data) {
  // Steps back sizeof(CountedHeader), which is 8 bytes, from the first data byte to the header in
  // front of it.
  return reinterpret_cast<CountedHeader*>(const_cast<char*>(static_cast<const char*>(data)) - sizeof(CountedHeader));
}

void* AllocBlock(int32_t length, size_t bytes) {
  // calloc zeroes the data, so a new word list starts with all words zeroed and a string's extra
  // byte is already its NUL.
  auto* header = static_cast<CountedHeader*>(std::calloc(1, sizeof(CountedHeader) + bytes));
  if (!header) throw std::bad_alloc();
  header->RefCount = 1;
  header->Length = length;
  return header + 1;
}

}  // namespace

TKxWord* AllocWords(int32_t count) {
  if (count <= 0) return nullptr;
  return static_cast<TKxWord*>(AllocBlock(count, size_t(count) * sizeof(TKxWord)));
}

int32_t WordCount(const TKxWord* words) { return words ? HeaderOf(words)->Length : 0; }

// Unlike WordCount, there is no null check here, so the list must be non-empty.
int32_t& WordsRefCount(TKxWord* words) { return HeaderOf(words)->RefCount; }

void FreeWords(TKxWord* words) {
  if (words) std::free(HeaderOf(words));
}

char* AllocCountedString(std::string_view text) {
  if (text.empty()) return nullptr;
  if (text.size() > size_t(INT32_MAX))
    throw std::length_error("a text of " + std::to_string(text.size()) + " bytes is longer than a counted string (" +
                            std::to_string(INT32_MAX) + " bytes)");
  // Asks for size + 1 bytes so the last, zeroed byte ends the string; Length leaves that byte out.
  // For "abc" the block is 8 + 4 bytes and Length is 3.
  auto* data = static_cast<char*>(AllocBlock(int32_t(text.size()), text.size() + 1));
  std::memcpy(data, text.data(), text.size());
  return data;
}

int32_t CountedStringLength(const char* text) { return text ? HeaderOf(text)->Length : 0; }

std::string_view CountedStringView(const char* text) {
  return text ? std::string_view(text, size_t(HeaderOf(text)->Length)) : std::string_view();
}

void FreeCountedString(char* text) {
  if (text) std::free(HeaderOf(text));
}
