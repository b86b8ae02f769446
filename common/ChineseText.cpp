/*
 * Scans the bytes once as GB18030 sequences. It rejects the text at the first byte that breaks the
 * structure, and otherwise records whether any two-byte pair counts as Chinese under the header's
 * rule.
 */
#include "ChineseText.h"

#include <cstddef>

namespace {

bool InRange(unsigned char byte, unsigned char low, unsigned char high) { return byte >= low && byte <= high; }

// Setting bit 0x20 folds upper case into lower, so a single range covers both cases; '@' becomes
// '`' and stays outside the range.
bool IsAsciiLetter(unsigned char byte) { return InRange(byte | 0x20, 'a', 'z'); }

}  // namespace

bool ReadsAsChineseText(std::string_view bytes) {
  // Reading past the end yields 0, which fails every range below, so a sequence cut off at the end
  // rejects the text.
  auto at = [&](size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0; };
  bool chinese = false;
  bool afterLetter = false;  // the sequence before is a single ASCII letter
  for (size_t i = 0; i < bytes.size();) {
    const unsigned char lead = at(i);
    if (lead < 0x80) {
      afterLetter = IsAsciiLetter(lead);
      ++i;
      continue;
    }
    if (!InRange(lead, 0x81, 0xFE)) return false;
    const unsigned char trail = at(i + 1);
    if (InRange(trail, 0x30, 0x39)) {
      if (!InRange(at(i + 2), 0x81, 0xFE) || !InRange(at(i + 3), 0x30, 0x39)) return false;
      i += 4;
    } else {
      if (!InRange(trail, 0x40, 0xFE) || trail == 0x7F) return false;
      // The letter-on-both-sides exception uses afterLetter for the byte before the pair and at(i
      // + 2) for the byte after it.
      if (lead >= 0xA1 && trail >= 0xA1 && !(afterLetter && IsAsciiLetter(at(i + 2)))) chinese = true;
      i += 2;
    }
    // Any multi-byte sequence clears afterLetter, so only an ASCII letter directly before a pair
    // counts.
    afterLetter = false;
  }
  return chinese;
}
