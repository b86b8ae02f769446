// The module KxReserve as the program loads it: one export, a counted word list from the shared heap.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "CountedData.h"
#include "ModuleEntries.h"
#include "ModuleLoader.h"
#include "PhpScanner.h"

namespace {

// The module path comes from ORVANE_BIN_DIR, or from the current directory when that variable is
// unset.
std::string ModulePath() {
  const char* bin = std::getenv("ORVANE_BIN_DIR");
  return std::string(bin ? bin : ".") + "/Languages/PHP/KxReserve.so";
}

TEST(KxReserveModule, GivesTheScannersWordsAsACountedList) {
  const std::string text = "<p><?php function f() { if ($a) return 1; } ?></p>";
  TKxWords words = nullptr;
  {
    // The module lives only inside this block, so it is unloaded before the list is read. That is
    // what shows the list does not depend on the module's memory.
    platform::LoadedModule module(ModulePath());
    ASSERT_EQ(module.Status(), platform::ModuleStatus::Loaded) << module.Error();
    auto getReserves = module.EntryAs<GetReservesProc>(kGetReservesEntry);
    ASSERT_NE(getReserves, nullptr);
    // The text goes in as a pointer plus a byte count, and the list comes back through the first
    // argument.
    getReserves(&words, text.c_str(), 0, int32_t(text.size()), 0);
  }
  // The list outlives the module.
  std::vector<TKxWord> expected = scanner::ScanPhpWords(text);
  // The counted list must hold exactly as many words as the scanner finds in the same text, have a
  // reference count of 1, and match the scanner's words byte for byte.
  ASSERT_EQ(WordCount(words), int32_t(expected.size()));
  EXPECT_EQ(WordsRefCount(words), 1);
  EXPECT_EQ(std::memcmp(words, expected.data(), expected.size() * sizeof(TKxWord)), 0);
  // words[1] is "function" with a body, which the scanner tests also give kind 1104.
  EXPECT_EQ(words[1].Kind, 1104);
  // The caller owns the returned list and must release it with FreeWords.
  FreeWords(words);
}

TEST(KxReserveModule, EmptyTextGivesTheEmptyList) {
  platform::LoadedModule module(ModulePath());
  auto getReserves = module.EntryAs<GetReservesProc>(kGetReservesEntry);
  ASSERT_NE(getReserves, nullptr);
  // Each call starts with words pointing at a stale value, so the test sees the module actively
  // write nullptr rather than leave the pointer as it was.
  TKxWord stale{};
  // Text with no PHP region gives no words, and the result is then nullptr, the same as for empty
  // text.
  for (const char* text : {"", "<p>page only</p>"}) {
    TKxWords words = &stale;
    getReserves(&words, text, 0, int32_t(std::strlen(text)), 0);
    EXPECT_EQ(words, nullptr) << text;
  }
  TKxWords words = &stale;
  // A null text with a nonzero length must also give nullptr rather than be read.
  getReserves(&words, nullptr, 0, 5, 0);
  EXPECT_EQ(words, nullptr);
}

TEST(KxReserveModule, ExportsGetReservesAlone) {
  // Lists only the defined dynamic symbols. Stderr is merged in so that an nm error shows up in
  // the failure message.
  std::string command = "nm -D --defined-only '" + ModulePath() + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string symbols;
  char line[512];
  while (std::fgets(line, sizeof line, pipe)) {
    std::string entry(line);
    // Keeps the text after the last space on each line, which is the symbol name together with its
    // newline.
    symbols += entry.substr(entry.find_last_of(' ') + 1);
  }
  // A nonzero pclose status means nm failed, for example because the module is missing.
  ASSERT_EQ(pclose(pipe), 0) << symbols;
  // The whole output must be exactly this one line, so any second export makes the test fail.
  EXPECT_EQ(symbols, "GetReserves\n");
}

}  // namespace
