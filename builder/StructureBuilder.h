// Builds the structure XML of a concatenated word list: runs of plain statements, and one handler
// per construct keyword. The handlers and the run builder call one another as steps (Step.h), so a
// file nested thousands of levels deep builds without deep native recursion.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Step.h"
#include "WordList.h"
#include "XmlDoc.h"

class StructureBuilder {
 public:
  // text is the source the word positions point into; both must outlive the builder.
  StructureBuilder(std::string_view text, WordSpan words);

  // The nodes of the words from to to (both included) under parent; yields the last word taken,
  // which is after to when a construct in the stretch reaches past it.
  Step AddNormal(XmlNode parent, int32_t from, int32_t to);
  // The body of a branch or loop that starts at word start, built into receiver (RT_Yes, RT_No or
  // RT_Body), which gets the body's span; yields the body's last word.
  Step AddBranchBody(XmlNode receiver, int32_t start);

  // Construct handlers: each builds the construct whose keyword is at index keyword under parent
  // and yields the index of its last word, never below keyword.
  Step AddFunctionNode(XmlNode parent, int32_t keyword);
  Step AddNamedBlockNode(XmlNode parent, int32_t keyword);
  Step AddIfNode(XmlNode parent, int32_t keyword);
  Step AddForNode(XmlNode parent, int32_t keyword);
  Step AddWhileNode(XmlNode parent, int32_t keyword);
  Step AddRepeatNode(XmlNode parent, int32_t keyword);
  Step AddCaseNode(XmlNode parent, int32_t keyword);
  Step AddTryNode(XmlNode parent, int32_t keyword);
  Step AddJumpNode(XmlNode parent, int32_t keyword);

  // The first word's source position of every stretch AddNormal was asked to build, in call order.
  const std::vector<int32_t>& StartPosList() const { return startPosList_; }

 private:
  static constexpr int32_t kNoWord = -1;

  int Kind(int32_t index) const { return words_[size_t(index)].Kind; }
  int32_t Beg(int32_t index) const { return words_[size_t(index)].BegPos; }
  int32_t End(int32_t index) const { return words_[size_t(index)].EndPos; }
  int32_t High() const { return int32_t(words_.size()) - 1; }

  // The first word after index that is not a skipped kind; kNoWord when none follows.
  int32_t NextWord(int32_t index) const;
  // The partner of the opener at index; kNoWord when it has none.
  int32_t Partner(int32_t index) const;
  // The closer of the group opened at index: its partner, or the last word of the list when the
  // opener has none, since an unclosed group runs to the end.
  int32_t GroupEnd(int32_t index) const;
  // The last of the statement ends right after word last, or last when none follows.
  int32_t AbsorbStatementEnds(int32_t last) const;
  // The source bytes from beg to end, both included, as valid UTF-8 that an attribute can hold:
  // XML has no form for U+0000, so a NUL becomes U+FFFD.
  std::string Cut(int32_t beg, int32_t end) const;

  // The parenthesised text after word from: sets name on element and yields the closing
  // parenthesis, or from itself when no parenthesis follows.
  int32_t SetParenName(XmlNode element, int32_t from) const;
  // The last word of the try statement at keyword: its block and the catch and finally clauses
  // after it; without a block, its statement end (kNoWord when none follows).
  int32_t TryStatementEnd(int32_t keyword) const;
  // The word that ends a case label's text: its colon, else a statement end, before the next label
  // and the switch block's end; the label itself when there is neither.
  int32_t LabelEnd(int32_t label, int32_t switchEnd) const;

  // Writes the pending run first..last as an RT_Code under parent and marks none pending.
  void FlushCode(XmlNode parent, int32_t& first, int32_t last) const;
  // Opens a construct's element with Mode, BegPos and a provisional EndPos.
  XmlNode OpenConstruct(XmlNode parent, const char* name, int mode, int32_t keyword) const;
  // A branch or loop body element with Mode and Name; its span is set when it is built.
  static XmlNode AddBodyElement(XmlNode parent, const char* name, int mode, const char* caption);
  // The words inside the group opened at open, built under receiver; yields the group's closer,
  // or the last word taken when a construct inside reaches past it.
  Step AddBlock(XmlNode receiver, int32_t open);
  // A body after word last: built when a word follows, otherwise left without source.
  Step BuildBodyAfter(XmlNode receiver, int32_t last);
  Step AddFunctionLike(XmlNode parent, int32_t keyword, bool hasParameters);
  Step AddLoopNode(XmlNode parent, int32_t keyword, const char* name, int mode);
  // The items of the switch block open..close under caseNode; yields the last word they took.
  Step AddCaseItems(XmlNode caseNode, int32_t open, int32_t close);
  // One item's words from word first on, built under item; yields the item's last word.
  Step AddCaseItemWords(XmlNode item, int32_t first, int32_t open, int32_t close);
  // The handler of the construct keyword at index.
  Step AddConstruct(XmlNode parent, int32_t index);

  std::string_view text_;
  WordSpan words_;
  std::vector<int32_t> startPosList_;
};

// Word kinds that a statement sequence hands to a construct handler.
inline bool IsConstructKind(int kind) {
  return InKindList(kind,
                    {WordKind::If, WordKind::For, WordKind::While, WordKind::Do, WordKind::Switch, WordKind::Try,
                     WordKind::Break, WordKind::Continue, WordKind::Return, WordKind::Function, WordKind::NamedBlock});
}
