// The scanner against PHP's own tokenizer. On every fixture file both must find the same words at
// the same byte offsets, and the same words must be keywords, brackets, statement ends and tags.
// On random soups of lexemes, which need not parse, both must cut the same words.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "ReferenceTokenizer.h"

namespace {

namespace fs = std::filesystem;

// Skips when php is missing. Otherwise it gathers every .php fixture, asks the reference tokenizer
// for all of them in one call, and then compares each file's scanner words with the reference.
// SCOPED_TRACE names the file in any failure.
TEST(ReferenceComparison, FixturesMatchPhpTokenizer) {
  if (!PhpAvailable()) GTEST_SKIP() << "php is not installed: scripts/install-deps.sh installs php-cli";
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(SourceDir() / "tests/data/scanner")) {
    if (entry.path().extension() == ".php") files.push_back(entry.path());
  }
  // directory_iterator order is unspecified, so sorting makes the file order, and the order of
  // failure messages, the same on every run.
  std::sort(files.begin(), files.end());
  // Demanding at least five fixtures catches a wrong or empty fixture directory, which would
  // otherwise pass with nothing compared.
  ASSERT_GE(files.size(), 5u);
  std::string errors;
  // This run passes false here and true to ScannerWords. The soup run below swaps both flags.
  ReferenceWordsByFile expected = ReferenceWords(files, false, errors);
  // ASSERT stops the test here, because after a tokenizer error the expected lists cannot be
  // trusted.
  ASSERT_TRUE(errors.empty()) << errors;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    std::string text = ReadFile(file);
    ExpectSameWords(text, expected[file.string()], ScannerWords(text, true));
  }
}

// Lexemes that cut differently when glued together at random: strings, heredocs, comments, tags,
// casts, numbers, names and operators, terminated or not. Left out on purpose: a name after ->
// (PHP takes only its first part there) and % (which could make <% in the page, a tag PHP 7 dropped).
constexpr std::string_view kSoup[]{"$a",
                                   "$b_1",
                                   "foo",
                                   "Foo\\Bar",
                                   "\\Baz",
                                   "namespace\\x",
                                   "if",
                                   "while",
                                   "function",
                                   "static",
                                   "class",
                                   "(int)",
                                   "( string )",
                                   "(real)",
                                   "(",
                                   ")",
                                   "{",
                                   "}",
                                   "[",
                                   "]",
                                   ";",
                                   ":",
                                   "::",
                                   "?",
                                   "=>",
                                   "=",
                                   "==",
                                   "===",
                                   "!==",
                                   "<=>",
                                   "**=",
                                   "?\?=",
                                   "??",
                                   "...",
                                   ".",
                                   ".=",
                                   "<<",
                                   "<<=",
                                   ">>",
                                   "&",
                                   "&&",
                                   "|",
                                   "||",
                                   "^",
                                   "!",
                                   "@",
                                   "~",
                                   ",",
                                   "\\",
                                   "1",
                                   "0x1F",
                                   "0b10",
                                   "0o7",
                                   "1_000",
                                   "1.5",
                                   ".5",
                                   "6.",
                                   "1e10",
                                   "1.5e-3",
                                   "0xg",
                                   "1__0",
                                   "'str'",
                                   "'es\\'c'",
                                   "\"dq\"",
                                   "\"in {$x['}']} ${y}\"",
                                   "\"\\{$z}\"",
                                   "`cmd {$c}`",
                                   "b'x'",
                                   "b\"y $z\"",
                                   "<<<EOT\na {$b} \nEOT\n",
                                   "<<<'N'\n{$x\n  N\n",
                                   "<<<\"Q\"\n\tQ\n",
                                   "/* c ?> */",
                                   "/** d */",
                                   "// line\n",
                                   "# hash\n",
                                   "#[Attr(1, \"]\")]",
                                   "// x ?>",
                                   "?>",
                                   "?>\n",
                                   "<?php ",
                                   "<?php\n",
                                   "<?=",
                                   "<? ",
                                   "html <b>x</b> ",
                                   " ",
                                   "\n",
                                   "\t",
                                   "\r\n",
                                   "$",
                                   "$$a",
                                   "\"open",
                                   "'open",
                                   "/* open",
                                   "<<<X\nno end"};

// Builds "<?php " plus 1 to 60 random lexemes, each followed by nothing, a space or a newline.
// With no glue, neighbours can fuse; for example "<<" followed by "=" reads as "<<=". The text may
// close and reopen regions or stay open at the end.
std::string Soup(std::mt19937& random) {
  std::string text = "<?php ";
  // random() % 60 gives 0 to 59, so n runs from 1 to 60 and the text is never just the open tag.
  for (unsigned n = 1 + random() % 60; n > 0; --n) {
    static constexpr std::string_view kGlue[]{"", " ", "\n"};
    text += kSoup[random() % std::size(kSoup)];
    text += kGlue[random() % std::size(kGlue)];
  }
  return text;
}

TEST(ReferenceComparison, RandomLexemesCutLikePhp) {
  if (!PhpAvailable()) GTEST_SKIP() << "php is not installed: scripts/install-deps.sh installs php-cli";
  // The fixed seed gives the same 400 texts on every run, so a failing soup can be regenerated.
  std::mt19937 random(4711);
  std::vector<std::string> texts;
  for (int i = 0; i < 400; ++i) texts.push_back(Soup(random));
  // ReferenceWords takes file paths, so the texts are first written out under this prefix, and
  // files[i] pairs with texts[i].
  std::vector<fs::path> files = WriteTextFiles("orvane_scanner_soup", texts);
  std::string errors;
  ReferenceWordsByFile expected = ReferenceWords(files, true, errors);
  // EXPECT rather than ASSERT, so the comparisons still run and report alongside any tokenizer
  // error.
  EXPECT_TRUE(errors.empty()) << errors;
  for (size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(files[i].string());
    ExpectSameWords(texts[i], expected[files[i].string()], ScannerWords(texts[i], false));
  }
  // The soup files are kept whenever any check failed, so the failing inputs can still be
  // inspected.
  if (!HasFailure()) RemoveTextFiles(files);
}

}  // namespace
