#include "BracketMatch.h"

#include <algorithm>
#include <unordered_set>

#include "WordKinds.h"

namespace {

bool IsOpener(int kind) { return kind == WordKind::OpenBrace || kind == WordKind::OpenParen; }
int PartnerKind(int kind) { return kind == WordKind::OpenBrace ? 5 : 10; }

}  // namespace

int32_t MatchLink(WordSpan words, int32_t index) {
  const int32_t count = int32_t(words.size());
  if (index < 0 || index >= count || !IsOpener(words[size_t(index)].Kind)) return index + 1;
  if (words[size_t(index)].LinkID > 0) return words[size_t(index)].LinkID;

  // One frame per opener whose scan is under way; nested openers push, partners and the list end pop.
  struct Frame {
    int32_t Opener;
    int Partner;
    int32_t Next;  // the word the scan looks at next
  };
  std::vector<Frame> frames{{index, PartnerKind(words[size_t(index)].Kind), index + 1}};
  // An opener that found no partner finds none again and returns its index plus 1; scanning it
  // once only keeps adjacent unmatched openers from costing exponential time.
  std::unordered_set<int32_t> unmatched;
  int32_t result = 0;
  while (!frames.empty()) {
    Frame& frame = frames.back();
    bool finished = true;
    result = frame.Opener + 1;
    while (frame.Next < count) {
      TKxWord& word = words[size_t(frame.Next)];
      if (IsOpener(word.Kind)) {
        if (unmatched.count(frame.Next)) {
          frame.Next += 2;
          continue;
        }
        if (word.LinkID <= 0) {
          frames.push_back({frame.Next, PartnerKind(word.Kind), frame.Next + 1});
          finished = false;
          break;
        }
        frame.Next = std::max(int32_t(word.LinkID), frame.Next) + 1;
      } else if (word.Kind == frame.Partner) {
        words[size_t(frame.Opener)].LinkID = frame.Next;
        word.LinkID = frame.Opener;
        result = frame.Next;
        break;
      } else {
        ++frame.Next;
      }
    }
    if (!finished) continue;
    if (words[size_t(frame.Opener)].LinkID == 0) unmatched.insert(frame.Opener);
    frames.pop_back();
    if (!frames.empty()) frames.back().Next = result + 1;
  }
  return result;
}

std::vector<int32_t> LinkBrackets(WordSpan words) {
  // A scan for a partner kind, started at word j, meets the same words whenever it runs: a nested
  // opener always returns its partner or its own index plus 1. So the first partner such a scan
  // reaches from j (firstBrace[j], firstParen[j]) follows from the words after j, computed back
  // to front.
  const int32_t count = int32_t(words.size());
  constexpr int32_t kNone = -1;
  std::vector<int32_t> firstBrace(size_t(count) + 2, kNone), firstParen(size_t(count) + 2, kNone);
  for (TKxWord& word : words) word.LinkID = 0;
  for (int32_t j = count - 1; j >= 0; --j) {
    TKxWord& word = words[size_t(j)];
    const size_t at = size_t(j);
    if (IsOpener(word.Kind)) {
      int32_t partner = (word.Kind == WordKind::OpenBrace ? firstBrace : firstParen)[at + 1];
      int32_t returned = j + 1;
      if (partner != kNone) {
        word.LinkID = partner;
        words[size_t(partner)].LinkID = j;  // the outermost opener that reaches a closer writes last
        returned = partner;
      }
      firstBrace[at] = firstBrace[size_t(returned) + 1];
      firstParen[at] = firstParen[size_t(returned) + 1];
    } else {
      firstBrace[at] = word.Kind == WordKind::CloseBrace ? j : firstBrace[at + 1];
      firstParen[at] = word.Kind == WordKind::CloseParen ? j : firstParen[at + 1];
    }
  }
  std::vector<int32_t> unmatched;
  for (int32_t j = 0; j < count; ++j)
    if (IsOpener(words[size_t(j)].Kind) && words[size_t(j)].LinkID == 0) unmatched.push_back(j);
  return unmatched;
}
