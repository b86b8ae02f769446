// Runs of plain statements and branch bodies; the word helpers the handlers share.
#include <algorithm>

#include "HostMessage.h"
#include "NodeKinds.h"
#include "StructureBuilder.h"
#include "TextCodec.h"

StructureBuilder::StructureBuilder(std::string_view text, WordSpan words) : text_(text), words_(words) {}

// Returns kNoWord rather than an index at or before the given one, or a word of a skipped kind, so
// callers can loop on the result without going backwards.
int32_t StructureBuilder::NextWord(int32_t index) const {
  if (index >= High()) return kNoWord;
  const int32_t next = NextValidID(words_, index);
  return next <= index || IsSkippedKind(Kind(next)) ? kNoWord : next;
}

// Only a forward link within the list counts; a closer links back to its opener, so it gets
// kNoWord here.
int32_t StructureBuilder::Partner(int32_t index) const {
  const int32_t link = words_[size_t(index)].LinkID;
  return link > index && link <= High() ? link : kNoWord;
}

// An opener without a partner is treated as running to the last word of the list.
int32_t StructureBuilder::GroupEnd(int32_t index) const {
  const int32_t partner = Partner(index);
  return partner == kNoWord ? High() : partner;
}

// Swallows semicolons that directly follow, word by word: with last at 5 and words 6 and 7 both
// semicolons, the result is 7.
int32_t StructureBuilder::AbsorbStatementEnds(int32_t last) const {
  int32_t next = NextWord(last);
  if (next == kNoWord) return last;
  while (next <= High() && Kind(next) == WordKind::Semicolon) last = next++;
  return last;
}

std::string StructureBuilder::Cut(int32_t beg, int32_t end) const {
  std::string text = RepairUtf8(CopyTextRange(text_, beg, end));
  // Each NUL byte is replaced with the three-byte UTF-8 form of U+FFFD, because the text goes into
  // XML attributes, which cannot hold NUL.
  if (text.find('\0') == std::string::npos) return text;
  std::string cut;
  cut.reserve(text.size() + 16);
  for (const char byte : text) {
    if (byte == '\0')
      cut += "\xEF\xBF\xBD";  // U+FFFD
    else
      cut += byte;
  }
  return cut;
}

// Emits the pending run of plain words as one RT_Code node, then resets first, so the next plain
// word starts a new run; with nothing pending it does nothing.
void StructureBuilder::FlushCode(XmlNode parent, int32_t& first, int32_t last) const {
  if (first < 0) return;
  XmlNode code = parent.append_child("RT_Code");
  SetAttr(code, "Mode", NodeKind::Code);
  SetAttr(code, "BegPos", Beg(first));
  SetAttr(code, "EndPos", End(last));
  SetAttr(code, "Text", Cut(Beg(first), End(last)));
  SetAttr(code, "Name", "code");
  SetAttr(code, "Expanded", 0);
  first = kNoWord;
}

Step StructureBuilder::AddNormal(XmlNode parent, int32_t from, int32_t to) {
  to = std::min(to, High());
  if (from >= 0 && from <= High()) {
    // A stretch that starts before the one built just before it means the build went backwards.
    const int32_t start = Beg(from);
    // Every build step records its source start here; one that starts before the step recorded
    // last is reported and builds nothing.
    const int32_t previous = startPosList_.empty() ? start : startPosList_.back();
    startPosList_.push_back(start);
    if (previous > start) {
      ShowHostMessage("Error when AddNormal!\r" + std::to_string(previous));
      co_return to;
    }
  }
  int32_t taken = to;
  int32_t pending = kNoWord;
  // Starts at the first valid word at or after from.
  int32_t current = from > to ? kNoWord : NextWord(from - 1);
  while (current != kNoWord && current <= to) {
    if (IsConstructKind(Kind(current))) {
      FlushCode(parent, pending, current - 1);
      const int32_t last = co_await AddConstruct(parent, current);
      // A construct that reaches past to extends what this stretch has consumed, and the loop then
      // stops.
      taken = std::max(taken, last);
      current = NextWord(last);
    } else {
      if (pending == kNoWord) pending = current;
      ++current;
    }
  }
  FlushCode(parent, pending, to);
  co_return taken;
}

Step StructureBuilder::AddBlock(XmlNode receiver, int32_t open) {
  const int32_t close = GroupEnd(open);
  // Builds the words between the braces; an unclosed block takes everything up to the end of the
  // list.
  const int32_t taken = co_await AddNormal(receiver, open + 1, Partner(open) == kNoWord ? close : close - 1);
  // A construct inside that runs past the closing brace moves the end with it.
  co_return std::max(close, taken);
}

Step StructureBuilder::AddBranchBody(XmlNode receiver, int32_t start) {
  const int kind = Kind(start);
  int32_t last = start;
  if (kind == WordKind::OpenBrace) {
    last = co_await AddBlock(receiver, start);
  } else if (InKindList(kind, {WordKind::If, WordKind::For, WordKind::While, WordKind::Do, WordKind::Switch,
                               WordKind::Break, WordKind::Continue, WordKind::Return})) {
    last = co_await AddConstruct(receiver, start);
  } else {
    // One statement; one without its statement end runs to the end of the list.
    last = kind == WordKind::Try ? TryStatementEnd(start) : FindKind(words_, start, WordKind::Semicolon);
    if (last == kNoWord) last = High();
    last = co_await AddNormal(receiver, start, last);
  }
  SetAttr(receiver, "BegPos", Beg(start));
  SetAttr(receiver, "EndPos", End(last));
  co_return last;
}

int32_t StructureBuilder::TryStatementEnd(int32_t keyword) const {
  const int32_t block = NextWord(keyword);
  if (block == kNoWord || Kind(block) != WordKind::OpenBrace) return FindKind(words_, keyword, WordKind::Semicolon);
  // For try { } catch (E $e) { } finally { }, each clause moves last to its brace block's end, so
  // last ends at the closing brace of finally.
  int32_t last = GroupEnd(block);
  // Clauses after the block (catch (...) { } and finally { }): a plain word, an optional
  // parenthesised group, then a brace block.
  for (int32_t clause = NextWord(last); clause != kNoWord; clause = NextWord(last)) {
    if (IsConstructKind(Kind(clause)) ||
        InKindList(Kind(clause), {WordKind::Semicolon, WordKind::Colon, WordKind::OpenBrace, WordKind::CloseBrace,
                                  WordKind::OpenParen, WordKind::CloseParen, WordKind::Else, WordKind::ElseIf,
                                  WordKind::Default, WordKind::Case}))
      break;
    int32_t next = NextWord(clause);
    if (next != kNoWord && Kind(next) == WordKind::OpenParen) next = NextWord(GroupEnd(next));
    // A clause word that is not followed by a brace block ends the scan and is left out of the
    // statement.
    if (next == kNoWord || Kind(next) != WordKind::OpenBrace) break;
    last = GroupEnd(next);
  }
  return last;
}
