// The scanner against PHP's own tokenizer: on every fixture file both must find the same words at
// the same byte offsets, and the same words must be keywords, brackets, statement ends and tags.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

std::vector<Word> ScannerWords(const std::string& text) {
  std::vector<Word> words;
  for (const TKxWord& w : scanner::ScanPhpWords(text)) {
    words.push_back({w.BegPos, w.EndPos, kBuilderKinds.count(w.Kind) ? w.Kind : 0});
  }
  return words;
}

std::vector<Word> ReferenceWords(const fs::path& file, std::string& errors) {
  fs::path script = SourceDir() / "tests/scanner/php_reference_words.php";
  std::string command = "php -d short_open_tag=1 '" + script.string() + "' '" + file.string() + "' 2>&1";
  std::vector<Word> words;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return words;
  char line[512];
  while (std::fgets(line, sizeof line, pipe)) {
    Word w{};
    if (std::sscanf(line, "%d %d %d", &w.begin, &w.end, &w.kind) == 3) words.push_back(w);
    else errors += line;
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

TEST(ReferenceComparison, FixturesMatchPhpTokenizer) {
  if (!PhpAvailable()) GTEST_SKIP() << "php is not installed: scripts/install-deps.sh installs php-cli";
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(SourceDir() / "tests/data/scanner")) {
    if (entry.path().extension() == ".php") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 5u);
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    std::string errors;
    std::vector<Word> expected = ReferenceWords(file, errors);
    ASSERT_TRUE(errors.empty()) << errors;
    std::string text = ReadFile(file);
    std::vector<Word> actual = ScannerWords(text);
    size_t common = std::min(expected.size(), actual.size());
    size_t i = 0;
    while (i < common && expected[i] == actual[i]) ++i;
    if (i < common) {
      ADD_FAILURE() << "word " << i << ": php " << Describe(text, expected[i]) << "\n   scanner "
                    << Describe(text, actual[i]);
    }
    EXPECT_EQ(expected.size(), actual.size());
  }
}

}  // namespace
