// The entries of a language module, found by name with dlsym.
#pragma once

#include <cstdint>

#include "SysRecords.h"

extern "C" {
// Word scanner: fills *words with a new word list of text (length bytes); the result is not used.
typedef int32_t (*GetReservesProc)(TKxWords* words, const char* text, int32_t reserved1, int32_t length,
                                   int32_t reserved2);
// Structure builder: empties *result, then sets it to the structure XML of text and words.
typedef void (*GetXMLProc)(char** result, const char* text, TKxWords words, int32_t reserved);
}

inline constexpr const char* kGetReservesEntry = "GetReserves";
inline constexpr const char* kGetXMLEntry = "GetXML";
