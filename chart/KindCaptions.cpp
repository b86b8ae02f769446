/*
 * Maps node kinds to their captions and code-tree icon indices through one table. Both lookups
 * scan the table in order for the first entry of the mode. A missing entry or a null caption falls
 * back to "UNDEF" and the number. InArray tests membership in a list of kinds.
 */
#include "KindCaptions.h"

#include <algorithm>

#include "NodeKinds.h"

namespace {

struct KindEntry {
  int Mode;
  // Image −1 means the kind has no tree icon.
  const char* Caption;  // null: the kind has no caption of its own
  int Image;
};

// The loop and repeat bodies share the caption "Circle" and image 2. The two kinds without a
// caption still have icons, 16 and 14.
constexpr KindEntry KindTable[] = {
    {NodeKind::File, "FILE", 0},
    {NodeKind::Code, "Code", 6},
    {NodeKind::NoCaption, nullptr, 16},
    {NodeKind::If, "IF", 3},
    {NodeKind::IfExpression, "IF_EXPR", -1},
    {NodeKind::Yes, "YES", 4},
    {NodeKind::Else, "ELSE", -1},
    {NodeKind::No, "NO", 5},
    {NodeKind::For, "FOR", 7},
    {NodeKind::LoopBody, "Circle", 2},
    {NodeKind::While, "WHILE", 12},
    {NodeKind::WhileExpression, "WHILE_Expr", -1},
    {NodeKind::WhileBody, "Circle", 2},
    {NodeKind::Repeat, "DO-WHILE", 11},
    {NodeKind::RepeatBody, "Circle", 2},
    {NodeKind::Switch, "SWITCH", 8},
    {NodeKind::CaseItem, "Case_Item", 9},
    {NodeKind::DefaultItem, "Case_Default", 10},
    {NodeKind::Try, "TRY", 13},
    {NodeKind::TryBody, "TRY-BODY", 16},
    {NodeKind::Catch, "CATCH", 14},
    {NodeKind::CatchNoCaption, nullptr, 14},
    {NodeKind::Finally, "FINALLY", 15},
    {NodeKind::Goto, "Goto", -1},
    {NodeKind::Break, "Break", 17},
    {NodeKind::Continue, "Continue", 18},
    {NodeKind::Return, "Return", 19},
    {NodeKind::Function, "Function", 1},
};

// A linear scan returns the first match, so if a mode appeared twice, only its first entry would
// ever be used.
const KindEntry* FindKindEntry(int mode) {
  for (const KindEntry& entry : KindTable)
    if (entry.Mode == mode) return &entry;
  return nullptr;
}

}  // namespace

std::string ModeToKindName(int mode, uint8_t /*language*/) {
  const KindEntry* entry = FindKindEntry(mode);
  // A known kind with a null caption reads like an unknown one. For example, an unlisted mode 42
  // gives "UNDEF 42".
  if (entry && entry->Caption) return entry->Caption;
  return "UNDEF " + std::to_string(mode);
}

int ModeToImageIndex(int mode) {
  const KindEntry* entry = FindKindEntry(mode);
  // Unknown modes give −1, which CodeTreeIcon turns into a null icon.
  return entry ? entry->Image : -1;
}

bool InArray(int key, std::span<const int> values) {
  return std::find(values.begin(), values.end(), key) != values.end();
}

bool InArray(int key, std::initializer_list<int> values) {
  // Views the list's own storage as a span, with no copy of the values.
  return InArray(key, std::span<const int>(values.begin(), values.size()));
}
