/*
 * Looks up PHP keywords case-insensitively in a fixed open-addressing hash table that is built
 * once from the keyword list. Slot hashes a label from its length and its first, second and last
 * bytes, each folded to lower case. BuildTable places each entry at its slot or at the next free
 * one. FindPhpKeyword probes from the same slot until it reaches an empty name, comparing with
 * ASCII folding.
 */
#include "PhpKeywords.h"

#include <array>

namespace scanner {

namespace {

struct KeywordEntry {
  std::string_view Name;
  PhpKeyword Keyword;
};

constexpr std::array kKeywords{
    KeywordEntry{"if", PhpKeyword::If},
    KeywordEntry{"do", PhpKeyword::Do},
    KeywordEntry{"fn", PhpKeyword::Fn},
    KeywordEntry{"for", PhpKeyword::For},
    KeywordEntry{"try", PhpKeyword::Try},
    KeywordEntry{"var", PhpKeyword::Var},
    KeywordEntry{"new", PhpKeyword::New},
    KeywordEntry{"else", PhpKeyword::Else},
    KeywordEntry{"case", PhpKeyword::Case},
    KeywordEntry{"enum", PhpKeyword::Enum},
    KeywordEntry{"while", PhpKeyword::While},
    KeywordEntry{"break", PhpKeyword::Break},
    KeywordEntry{"class", PhpKeyword::Class},
    KeywordEntry{"trait", PhpKeyword::Trait},
    KeywordEntry{"final", PhpKeyword::Final},
    KeywordEntry{"const", PhpKeyword::Const},
    KeywordEntry{"elseif", PhpKeyword::ElseIf},
    KeywordEntry{"switch", PhpKeyword::Switch},
    KeywordEntry{"return", PhpKeyword::Return},
    KeywordEntry{"public", PhpKeyword::Public},
    KeywordEntry{"static", PhpKeyword::Static},
    KeywordEntry{"foreach", PhpKeyword::Foreach},
    KeywordEntry{"default", PhpKeyword::Default},
    KeywordEntry{"private", PhpKeyword::Private},
    KeywordEntry{"extends", PhpKeyword::Extends},
    KeywordEntry{"continue", PhpKeyword::Continue},
    KeywordEntry{"function", PhpKeyword::Function},
    KeywordEntry{"abstract", PhpKeyword::Abstract},
    KeywordEntry{"readonly", PhpKeyword::Readonly},
    KeywordEntry{"interface", PhpKeyword::Interface},
    KeywordEntry{"namespace", PhpKeyword::Namespace},
    KeywordEntry{"protected", PhpKeyword::Protected},
    KeywordEntry{"instanceof", PhpKeyword::Instanceof},
    KeywordEntry{"implements", PhpKeyword::Implements},
    KeywordEntry{"__halt_compiler", PhpKeyword::HaltCompiler},
};

// This is the length of __halt_compiler, the longest name listed; longer labels are refused before
// hashing.
constexpr size_t kLongestKeyword = 15;
// The mask kSlots - 1, used for wrapping, relies on this being a power of two.
constexpr size_t kSlots = 128;  // a power of two, well above the number of keywords

// Only ASCII A-Z are lowered; every other byte, including bytes of 0x80 and above, is returned
// unchanged.
unsigned char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c; }

// Needs at least two bytes, which FindPhpKeyword checks first. For example, "if" gives 2*7 +
// 105*31 + 102*3 + 102*131 = 16937, and 16937 & 127 = 41.
size_t Slot(std::string_view label) {
  size_t last = label.size() - 1;
  return (label.size() * 7 + Fold(label[0]) * 31 + Fold(label[1]) * 3 + Fold(label[last]) * 131) & (kSlots - 1);
}

// Open addressing with linear probing; an empty name marks a free slot.
using KeywordTable = std::array<KeywordEntry, kSlots>;

// Entries go in list order, and a collision moves on to the next slot, wrapping at 128. With 35
// keywords in 128 slots, empty slots remain, and an empty slot ends every probe.
KeywordTable BuildTable() {
  KeywordTable table{};
  for (const KeywordEntry& entry : kKeywords) {
    size_t slot = Slot(entry.Name);
    while (!table[slot].Name.empty()) slot = (slot + 1) & (kSlots - 1);
    table[slot] = entry;
  }
  return table;
}

// lowerName is the table's lower-case spelling, so only label needs folding.
bool EqualsFolded(std::string_view label, std::string_view lowerName) {
  if (label.size() != lowerName.size()) return false;
  for (size_t i = 0; i < label.size(); ++i) {
    if (Fold(label[i]) != static_cast<unsigned char>(lowerName[i])) return false;
  }
  return true;
}

}  // namespace

PhpKeyword FindPhpKeyword(std::string_view label) {
  static const KeywordTable table = BuildTable();
  // Labels outside 2..15 bytes cannot be keywords, and Slot needs two bytes.
  if (label.size() < 2 || label.size() > kLongestKeyword) return PhpKeyword::None;
  for (size_t slot = Slot(label); !table[slot].Name.empty(); slot = (slot + 1) & (kSlots - 1)) {
    if (EqualsFolded(label, table[slot].Name)) return table[slot].Keyword;
  }
  return PhpKeyword::None;
}

}  // namespace scanner
