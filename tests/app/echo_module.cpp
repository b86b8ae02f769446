// Stand-in language modules for tests. The scanner (ECHO_SCANNER) makes one word per byte of the
// text it gets: the byte as the word's kind, the length argument as every word's LinkID. The
// builder (ECHO_BUILDER) returns the bytes the words carry, a bar, the text it gets itself, a bar
// and the last word's LinkID.
#include <string>

#include "CountedData.h"
#include "ModuleEntries.h"

#ifdef ECHO_SCANNER
extern "C" __attribute__((visibility("default"))) int32_t GetReserves(TKxWords* words, const char* text, int32_t,
                                                                      int32_t length, int32_t) {
  const std::string_view source = CountedStringView(text);
  *words = AllocWords(int32_t(source.size()));
  for (size_t i = 0; i < source.size(); ++i) (*words)[i] = {int16_t(source[i]), int32_t(i), int32_t(i), length};
  return 0;
}
#endif

#ifdef ECHO_BUILDER
extern "C" __attribute__((visibility("default"))) void GetXML(char** result, const char* text, TKxWords words,
                                                              int32_t) {
  std::string echo;
  for (int32_t i = 0; i < WordCount(words); ++i) echo += char(words[i].Kind);
  echo += "|" + std::string(CountedStringView(text));
  echo += "|" + std::to_string(WordCount(words) ? words[WordCount(words) - 1].LinkID : -1);
  *result = AllocCountedString(echo);
}
#endif
