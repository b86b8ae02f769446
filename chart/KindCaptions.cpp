#include "KindCaptions.h"

#include <algorithm>

namespace {

struct KindEntry {
  int mode;
  const char* caption;  // null: the kind has no caption of its own
  int image;
};

constexpr KindEntry KindTable[] = {
    {-1, "FILE", 0},          {210, "Code", 6},         {214, nullptr, 16},        {301, "IF", 3},
    {302, "IF_EXPR", -1},     {303, "YES", 4},          {304, "ELSE", -1},         {305, "NO", 5},
    {501, "FOR", 7},          {503, "Circle", 2},       {601, "WHILE", 12},        {602, "WHILE_Expr", -1},
    {603, "Circle", 2},       {701, "DO-WHILE", 11},    {702, "Circle", 2},        {801, "SWITCH", 8},
    {804, "Case_Item", 9},    {805, "Case_Default", 10}, {901, "TRY", 13},         {902, "TRY-BODY", 16},
    {903, "CATCH", 14},       {905, nullptr, 14},       {906, "FINALLY", 15},      {1002, "Goto", -1},
    {1003, "Break", 17},      {1004, "Continue", 18},   {1005, "Return", 19},      {1201, "Function", 1},
};

const KindEntry* FindKindEntry(int mode) {
  for (const KindEntry& entry : KindTable)
    if (entry.mode == mode) return &entry;
  return nullptr;
}

}  // namespace

std::string ModeToKindName(int mode, uint8_t /*language*/) {
  const KindEntry* entry = FindKindEntry(mode);
  if (entry && entry->caption) return entry->caption;
  return "UNDEF " + std::to_string(mode);
}

int ModeToImageIndex(int mode) {
  const KindEntry* entry = FindKindEntry(mode);
  return entry ? entry->image : -1;
}

bool InArray(int key, std::span<const int> values) {
  return std::find(values.begin(), values.end(), key) != values.end();
}

bool InArray(int key, std::initializer_list<int> values) {
  return InArray(key, std::span<const int>(values.begin(), values.size()));
}
