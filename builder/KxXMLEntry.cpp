// The one export of the PHP language module.
#include <type_traits>

#include "GetXML.h"
#include "ModuleEntries.h"

extern "C" __attribute__((visibility("default"))) void GetXML(char** result, const char* text, TKxWords words,
                                                              int32_t /*reserved*/) {
  RunGetXML(result, text, words);
}

static_assert(std::is_same_v<decltype(&GetXML), GetXMLProc>);
