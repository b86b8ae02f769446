// Broken and hostile input: the scanner ends, and every word lies inside the text, in order,
// without overlap.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "PhpScanner.h"

namespace {

::testing::AssertionResult WellFormed(std::string_view text) {
  // Scans the text and checks each word in turn: it must start after the previous word's EndPos
  // (so words are in order and never overlap), have BegPos <= EndPos (EndPos is inclusive, so
  // every word covers at least one byte), end before text.size(), and carry LinkID 0. For example,
  // "<?php" alone passes with one word [0,4], since 4 < 5.
  std::vector<TKxWord> words = scanner::ScanPhpWords(text);
  // Starts at -1 so that a first word beginning at byte 0 still passes the "starts after the
  // previous end" check.
  int64_t previousEnd = -1;
  for (size_t i = 0; i < words.size(); ++i) {
    const TKxWord& w = words[i];
    // Casting both sides to int64_t keeps the size comparison signed, the same as the previousEnd
    // comparison.
    if (w.BegPos <= previousEnd || w.BegPos > w.EndPos || int64_t(w.EndPos) >= int64_t(text.size()) || w.LinkID != 0) {
      return ::testing::AssertionFailure() << "word " << i << " [" << w.BegPos << "," << w.EndPos << "] after "
                                           << previousEnd << " in " << text.size() << " bytes";
    }
    // Only the end is carried forward, so the next word must begin strictly after this one's last
    // byte.
    previousEnd = w.EndPos;
  }
  return ::testing::AssertionSuccess();
}

// One hostile input. Name becomes the test's name suffix, so it must be a valid test name, and
// Text may hold NUL bytes because it is a std::string.
struct Hostile {
  const char* Name;
  std::string Text;
};

std::string Repeat(std::string_view part, size_t times) {
  std::string out;
  // Reserving part.size() * times up front keeps the 100000-fold and 50 MB texts below from
  // reallocating as they grow.
  out.reserve(part.size() * times);
  for (size_t i = 0; i < times; ++i) out += part;
  return out;
}

std::string RandomBytes(size_t size, unsigned seed) {
  // A fixed seed gives the same bytes on every run, so a failure can be reproduced. char(random())
  // keeps the low byte of each 32-bit draw, so any byte value from 0 to 255 can appear.
  std::mt19937 random(seed);
  std::string out(size, '\0');
  for (char& c : out) c = char(random());
  return out;
}

class HostileInput : public testing::TestWithParam<Hostile> {};

// Every case passes or fails only on the WellFormed checks, whatever words the scanner finds.
TEST_P(HostileInput, WordsStayInsideTheText) { EXPECT_TRUE(WellFormed(GetParam().Text)); }

// The cases cover empty text, tag prefixes cut off at the end, each kind of string, comment,
// heredoc and attribute left open, invalid UTF-8, NUL and control bytes, 100000 nested openers,
// and 1 MiB of random bytes both as page text and after an open tag.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileInput,
    testing::Values(Hostile{"Empty", ""}, Hostile{"LoneOpenTag", "<?php"}, Hostile{"LoneShortTag", "<?"},
                    Hostile{"LoneAspTag", "<%"}, Hostile{"TagPrefixes", "<?ph<scr<script language=<%<"},
                    Hostile{"UnterminatedDoubleQuote", "<?php $a = \"abc {$x"},
                    Hostile{"UnterminatedSingleQuote", "<?php 'abc\\"}, Hostile{"UnterminatedBacktick", "<?php `ls"},
                    Hostile{"UnterminatedBlockComment", "<?php /* ?> "}, Hostile{"UnterminatedDocComment", "<?php /**"},
                    Hostile{"UnterminatedHeredoc", "<?php <<<EOT\n{$a\n\"EOT"},
                    Hostile{"UnterminatedNowdoc", "<?php <<<'EOT'\nx"}, Hostile{"HeredocStartAtEnd", "<?php <<<"},
                    Hostile{"UnterminatedAttribute", "<?php #[A(\"]"}, Hostile{"CastAtEnd", "<?php ( int"},
                    Hostile{"EscapeAtEnd", "<?php \"\\"},
                    Hostile{"UnbalancedBrackets", "<?php ))}}} switch ) function f ( { static"},
                    Hostile{"InvalidUtf8", "<?php $\xff\xfe = \"\xc3\x28\"; \x80if\xc0 ('\xed\xa0\x80');"},
                    Hostile{"NulAndControlBytes", std::string("<?php \0\x01\x1b if\0(\x7f", 16)},
                    Hostile{"DeepInterpolation", "<?php " + Repeat("\"{$a[", 100000)},
                    Hostile{"DeepHeredocs", "<?php " + Repeat("<<<A\n{$", 100000)},
                    Hostile{"RandomBytes", RandomBytes(1 << 20, 7)},
                    Hostile{"RandomBytesInCode", "<?php " + RandomBytes(1 << 20, 11)}),
    [](const auto& info) { return std::string(info.param.Name); });

// Real-looking PHP repeated to 50 MB, unterminated at the end: scanned whole, in one pass.
TEST(HostileInput, FiftyMegabytesOfCode) {
  // A unit that opens a PHP region, closes it and ends in page text, so every repeat passes
  // through both region and page scanning.
  const std::string unit =
      "<?php\nclass C { public function f($a) { if ($a > 1) { return \"x{$a}\"; } /* c */ foreach ($a as $b) "
      "{ echo $b; } } }\n?>\n<p>page</p>\n";
  // Dividing 50 MiB by the unit size and adding one copy guarantees at least 50 MiB of text. The
  // trailing string is left open so the scan ends inside a literal.
  std::string text = Repeat(unit, (50u << 20) / unit.size() + 1) + "<?php \"unterminated";
  // ASSERT stops the test if the size arithmetic ever came out short, because then the size this
  // test claims would not be checked.
  ASSERT_GE(text.size(), 50u << 20);
  EXPECT_TRUE(WellFormed(text));
}

}  // namespace
