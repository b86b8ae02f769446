// Navigation over a word list: skipped kinds, searching by kind, cutting source text.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "SysRecords.h"
#include "WordKinds.h"

// A word list as the builder reads it: the words and their count.
using WordSpan = std::span<TKxWord>;

// Inline, so that a call with a constant list compiles to plain comparisons: the builder asks this
// of nearly every word.
inline bool InKindList(int kind, std::initializer_list<int> kinds) {
  for (int k : kinds)
    if (k == kind) return true;
  return false;
}
// Comments, attributes, modifiers and the other kinds navigation passes over.
inline bool IsSkippedKind(int kind) {
  return InKindList(kind, {WordKind::Skipped, WordKind::LineComment, WordKind::BlockComment, WordKind::DocComment,
                           WordKind::Attribute, WordKind::OtherComment, WordKind::Public, WordKind::Protected,
                           WordKind::Private, WordKind::Static, WordKind::Abstract, WordKind::Final, WordKind::Var,
                           WordKind::Readonly, WordKind::OtherModifier});
}
// A case or default label.
bool IsCaseLabel(int kind);

// The first index after index whose word is not skipped; High when there is none.
int32_t NextValidID(WordSpan words, int32_t index);
// The last index before index whose word is not skipped; 0 when there is none.
int32_t PrevValidID(WordSpan words, int32_t index);
// The first index at from or after whose kind is kind; -1 when there is none.
int32_t FindKind(WordSpan words, int32_t from, int kind);
// The first case or default label at from or after; -1 when there is none.
int32_t FindCaseLabel(WordSpan words, int32_t from);

// The source bytes beg to end, both included, NUL bytes among them; empty when end < beg.
std::string CopyTextRange(std::string_view text, int32_t beg, int32_t end);
