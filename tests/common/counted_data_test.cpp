/*
 * Checks the layout of counted data. TKxWord elements are packed 14 bytes apart, and word lists
 * and strings carry two int32 fields before the data: the reference count, then the count or
 * length. Zero-sized requests give null, and a string longer than an int32 length is refused.
 */
#include "CountedData.h"

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <cstring>
#include <stdexcept>

TEST(CountedData, HandWrittenElementReadsBackAsIfKeywordAtOffset7) {
  unsigned char bytes[14] = {};
  // 301 is written low byte first into bytes 0 and 1, where Kind reads it back. Byte 2 holds 7,
  // the low byte of BegPos, and all other bytes are zero.
  bytes[0] = 301 & 0xFF;
  bytes[1] = 301 >> 8;
  bytes[2] = 7;
  TKxWord word;
  std::memcpy(&word, bytes, sizeof word);
  EXPECT_EQ(word.Kind, 301);
  EXPECT_EQ(word.BegPos, 7);
  EXPECT_EQ(word.EndPos, 0);
  EXPECT_EQ(word.LinkID, 0);
}

TEST(CountedData, WordListCarriesCountAndReferenceCountBeforeFirstElement) {
  TKxWord* words = AllocWords(3);
  ASSERT_NE(words, nullptr);
  // The two header fields sit just before the first element: the reference count of 1, then the
  // count of 3. The new elements are zeroed.
  const auto* header = reinterpret_cast<const int32_t*>(words) - 2;
  EXPECT_EQ(header[0], 1);
  EXPECT_EQ(header[1], 3);
  EXPECT_EQ(WordCount(words), 3);
  EXPECT_EQ(words[2].Kind, 0);
  EXPECT_EQ(reinterpret_cast<const char*>(&words[1]) - reinterpret_cast<const char*>(&words[0]), 14);
  FreeWords(words);
  EXPECT_EQ(AllocWords(0), nullptr);
  EXPECT_EQ(WordCount(nullptr), 0);
}

TEST(CountedData, StringIsNulTerminatedWithLengthBeforeIt) {
  using namespace std::string_view_literals;
  // The embedded NUL counts toward the length of 3, and a terminator follows at index 3. Index -2
  // as an int32 is the reference count.
  char* text = AllocCountedString("a\0b"sv);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(CountedStringLength(text), 3);
  EXPECT_EQ(reinterpret_cast<const int32_t*>(text)[-2], 1);
  EXPECT_EQ(text[3], '\0');
  EXPECT_EQ(CountedStringView(text), "a\0b"sv);
  FreeCountedString(text);
  EXPECT_EQ(AllocCountedString(""), nullptr);
  EXPECT_EQ(CountedStringView(nullptr), ""sv);
}

TEST(CountedData, StringLongerThanItsLengthFieldIsRefused) {
  // Address space only: nothing of it is read before the length is checked.
  const size_t size = size_t(INT32_MAX) + 1;
  // PROT_NONE makes any read of this block fault, so the throw proves the length is checked before
  // any byte is touched. Its INT32_MAX + 1 bytes are one more than the length field holds.
  void* block = mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ASSERT_NE(block, MAP_FAILED);
  EXPECT_THROW(AllocCountedString(std::string_view(static_cast<const char*>(block), size)), std::length_error);
  munmap(block, size);
}
