// The scanner against PHP's own tokenizer. On every fixture file both must find the same words at
// the same byte offsets, and the same words must be keywords, brackets, statement ends and tags.
// On random soups of lexemes, which need not parse, both must cut the same words.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "PhpScanner.h"

namespace {

namespace fs = std::filesystem;

struct Word {
  int32_t begin;
  int32_t end;
  int kind;  // the builder's kind, 0 for an ordinary word
  bool operator==(const Word&) const = default;
};
using WordsByFile = std::map<std::string, std::vector<Word>>;

const std::set<int> kBuilderKinds{1,   2,   4,   5,   9,   10,  101, 102, 103, 104,  301,  304,  308,  401,  402,
                                  403, 404, 405, 406, 407, 408, 501, 601, 701, 801,  805,  806,  901,  1003, 1004,
                                  1005, 1104, 1114, 3000, 3001, 3002, 3003, 3004, 3005, 3006, 3008};

fs::path SourceDir() {
  const char* dir = std::getenv("ORVANE_SOURCE_DIR");
  return dir ? fs::path(dir) : fs::current_path();
}

bool PhpAvailable() { return std::system("command -v php >/dev/null 2>&1") == 0; }

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::vector<Word> ScannerWords(const std::string& text, bool withKinds) {
  std::vector<Word> words;
  for (const TKxWord& w : scanner::ScanPhpWords(text)) {
    words.push_back({w.BegPos, w.EndPos, withKinds && kBuilderKinds.count(w.Kind) ? w.Kind : 0});
  }
  return words;
}

// Runs the reference script once over all files; anything it prints that is no word goes to errors.
WordsByFile ReferenceWords(const std::vector<fs::path>& files, bool lexemesOnly, std::string& errors) {
  std::string command = "php -d short_open_tag=1 '" + (SourceDir() / "tests/scanner/php_reference_words.php").string() +
                        "'" + (lexemesOnly ? " --lexemes" : "");
  for (const fs::path& file : files) command += " '" + file.string() + "'";
  command += " 2>&1";
  WordsByFile words;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return words;
  std::vector<Word>* current = nullptr;
  char line[4096];
  while (std::fgets(line, sizeof line, pipe)) {
    std::string text(line);
    Word w{};
    if (text.rfind("== ", 0) == 0) current = &words[text.substr(3, text.size() - 4)];
    else if (current && std::sscanf(line, "%d %d %d", &w.begin, &w.end, &w.kind) >= 2) current->push_back(w);
    else errors += text;
  }
  if (pclose(pipe) != 0) errors += "php failed";
  return words;
}

std::string Describe(const std::string& text, const Word& w) {
  int line = 1 + int(std::count(text.begin(), text.begin() + w.begin, '\n'));
  std::string snippet = text.substr(size_t(w.begin), size_t(std::min(w.end - w.begin + 1, 40)));
  return "line " + std::to_string(line) + " [" + std::to_string(w.begin) + "," + std::to_string(w.end) + "] kind " +
         std::to_string(w.kind) + " '" + snippet + "'";
}

void ExpectSameWords(const std::string& text, const std::vector<Word>& expected, const std::vector<Word>& actual) {
  size_t common = std::min(expected.size(), actual.size());
  size_t i = 0;
  while (i < common && expected[i] == actual[i]) ++i;
  if (i < common) {
    ADD_FAILURE() << "word " << i << ": php " << Describe(text, expected[i]) << "\n   scanner "
                  << Describe(text, actual[i]);
  }
  EXPECT_EQ(expected.size(), actual.size());
}

TEST(ReferenceComparison, FixturesMatchPhpTokenizer) {
  if (!PhpAvailable()) GTEST_SKIP() << "php is not installed: scripts/install-deps.sh installs php-cli";
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(SourceDir() / "tests/data/scanner")) {
    if (entry.path().extension() == ".php") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 5u);
  std::string errors;
  WordsByFile expected = ReferenceWords(files, false, errors);
  ASSERT_TRUE(errors.empty()) << errors;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    std::string text = ReadFile(file);
    ExpectSameWords(text, expected[file.string()], ScannerWords(text, true));
  }
}

// Lexemes that cut differently when glued together at random: strings, heredocs, comments, tags,
// casts, numbers, names and operators, terminated or not. Left out on purpose: a name after ->
// (PHP takes only its first part there), an unterminated heredoc (PHP recovers, the scanner runs to
// the end) and % (which could make <% in the page, a tag PHP 7 dropped).
constexpr std::string_view kSoup[]{
    "$a", "$b_1", "foo", "Foo\\Bar", "\\Baz", "namespace\\x", "if", "while", "function", "static", "class",
    "(int)", "( string )", "(real)", "(", ")", "{", "}", "[", "]", ";", ":", "::", "?", "=>", "=", "==", "===", "!==",
    "<=>", "**=", "?\?=", "??", "...", ".", ".=", "<<", "<<=", ">>", "&", "&&", "|", "||", "^", "!", "@",
    "~", ",", "\\", "1", "0x1F", "0b10", "0o7", "1_000", "1.5", ".5", "6.", "1e10", "1.5e-3", "0xg", "1__0", "'str'",
    "'es\\'c'", "\"dq\"", "\"in {$x['}']} ${y}\"", "\"\\{$z}\"", "`cmd {$c}`", "b'x'", "b\"y $z\"",
    "<<<EOT\na {$b} \nEOT\n", "<<<'N'\n{$x\n  N\n", "<<<\"Q\"\n\tQ\n", "/* c ?> */", "/** d */", "// line\n",
    "# hash\n", "#[Attr(1, \"]\")]", "// x ?>", "?>", "?>\n", "<?php ", "<?php\n", "<?=", "<? ", "html <b>x</b> ",
    " ", "\n", "\t", "\r\n", "$", "$$a", "\"open", "'open", "/* open"};

std::string Soup(std::mt19937& random) {
  std::string text = "<?php ";
  for (unsigned n = 1 + random() % 60; n > 0; --n) {
    static constexpr std::string_view kGlue[]{"", " ", "\n"};
    text += kSoup[random() % std::size(kSoup)];
    text += kGlue[random() % std::size(kGlue)];
  }
  return text;
}

TEST(ReferenceComparison, RandomLexemesCutLikePhp) {
  if (!PhpAvailable()) GTEST_SKIP() << "php is not installed: scripts/install-deps.sh installs php-cli";
  fs::path dir = fs::temp_directory_path() / ("orvane_scanner_soup_" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::mt19937 random(4711);
  std::vector<fs::path> files;
  for (int i = 0; i < 400; ++i) {
    files.push_back(dir / (std::to_string(i) + ".php"));
    std::ofstream(files.back(), std::ios::binary) << Soup(random);
  }
  std::string errors;
  WordsByFile expected = ReferenceWords(files, true, errors);
  EXPECT_TRUE(errors.empty()) << errors;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    std::string text = ReadFile(file);
    ExpectSameWords(text, expected[file.string()], ScannerWords(text, false));
  }
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
