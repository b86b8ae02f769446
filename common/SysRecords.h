// Records shared by the program and its language modules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// One word of a scanned source text, as it crosses the module boundary (14 bytes, packed).
#pragma pack(push, 1)
struct TKxWord {
  int16_t Kind;
  int32_t BegPos;  // first byte of the word in the source text
  int32_t EndPos;  // last byte, inclusive
  int32_t LinkID;  // index of the partner bracket word; 0 = none
};
#pragma pack(pop)

static_assert(sizeof(TKxWord) == 14);
static_assert(offsetof(TKxWord, Kind) == 0);
static_assert(offsetof(TKxWord, BegPos) == 2);
static_assert(offsetof(TKxWord, EndPos) == 6);
static_assert(offsetof(TKxWord, LinkID) == 10);

// A word list is a pointer to its first element; a null pointer is the empty list.
using TKxWords = TKxWord*;

// All chart, editor and language settings of the program, copied by value.
struct TKxConfig {
  uint8_t Language = 0;
  uint8_t TabStops = 0;
  uint16_t RightMargin = 0;
  int32_t BaseWidth = 0;
  int32_t BaseHeight = 0;
  int32_t SpaceVert = 0;
  int32_t SpaceHorz = 0;
  std::string FontName;
  uint8_t FontSize = 0;
  int32_t FontColor = 0;
  int32_t Color_Line = 0;
  int32_t Color_Fill = 0;
  int32_t Color_IF = 0;
  int32_t Color_TRY = 0;
  int32_t Color_Selected = 0;
  float Scale = 0.0f;
  bool ShowDetailCode = false;
  uint8_t DefaultChartType = 0;
};
