// The entry of the PHP word scanner module KxReserve.
#include <cstring>
#include <exception>
#include <string>
#include <type_traits>

#include "CountedData.h"
#include "HostMessage.h"
#include "ModuleEntries.h"
#include "PhpScanner.h"

extern "C" __attribute__((visibility("default"))) int32_t GetReserves(TKxWords* words, const char* text, int32_t,
                                                                      int32_t length, int32_t) {
  // A null words pointer yields 0; otherwise *words is set to null before any other check, so each
  // early return leaves no list.
  if (!words) return 0;
  *words = nullptr;
  if (!text || length <= 0) return 0;
  try {
    std::vector<TKxWord> found = scanner::ScanPhpWords(std::string_view(text, size_t(length)));
    TKxWord* list = AllocWords(int32_t(found.size()));
    // Copies the scanned words into the list from AllocWords; the count is returned either way.
    if (list) std::memcpy(list, found.data(), found.size() * sizeof(TKxWord));
    *words = list;
    return int32_t(found.size());
  } catch (const std::exception& error) {
    ShowHostMessage("KxReserve: the PHP text of " + std::to_string(length) +
                    " bytes could not be scanned: " + error.what());
    return 0;
  }
}

// Keeps the exported signature in step with the GetReservesProc type.
static_assert(std::is_same_v<decltype(&GetReserves), GetReservesProc>);
