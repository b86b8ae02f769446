/*
 * Runs php_reference_words.php under php with short open tags on over a batch of files, and parses
 * what it prints into a word list for each file. ScannerWords puts the scanner's words into the
 * same form, keeping a word's kind only when it is in kBuilderKinds and writing 0 otherwise.
 * ExpectSameWords compares the two lists. Test texts are written to one temporary folder for each
 * process, and removing that folder removes them all.
 */
#include "ReferenceTokenizer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "PhpScanner.h"

namespace fs = std::filesystem;

namespace {

// The scanner kinds that are compared with the reference; ScannerWords reports every other kind as
// 0.
const std::set<int> kBuilderKinds{1,    2,    4,    5,    9,    10,   101,  102,  103,  104,  301,  304,  308, 401,
                                  402,  403,  404,  405,  406,  407,  408,  501,  601,  701,  801,  805,  806, 901,
                                  1003, 1004, 1005, 1104, 1114, 3000, 3001, 3002, 3003, 3004, 3005, 3006, 3008};

std::string Describe(const std::string& text, const ReferenceWord& w) {
  // The line is 1 plus the newlines before Begin, and the snippet covers Begin to End inclusive,
  // cut to 40 characters: Begin 10 and End 14 give 5 characters.
  int line = 1 + int(std::count(text.begin(), text.begin() + w.Begin, '\n'));
  std::string snippet = text.substr(size_t(w.Begin), size_t(std::min(w.End - w.Begin + 1, 40)));
  return "line " + std::to_string(line) + " [" + std::to_string(w.Begin) + "," + std::to_string(w.End) + "] kind " +
         std::to_string(w.Kind) + " '" + snippet + "'";
}

}  // namespace

fs::path SourceDir() {
  // Falls back to the working directory when ORVANE_SOURCE_DIR is unset.
  const char* dir = std::getenv("ORVANE_SOURCE_DIR");
  return dir ? fs::path(dir) : fs::current_path();
}

// True when the shell finds a php command.
bool PhpAvailable() { return std::system("command -v php >/dev/null 2>&1") == 0; }

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

ReferenceWordsByFile ReferenceWords(const std::vector<fs::path>& files, bool lexemesOnly, std::string& errors) {
  // All files go into one php run, and stderr is merged into the output so that php's messages end
  // up in errors.
  std::string command = "php -d short_open_tag=1 '" + (SourceDir() / "tests/scanner/php_reference_words.php").string() +
                        "'" + (lexemesOnly ? " --lexemes" : "");
  for (const fs::path& file : files) command += " '" + file.string() + "'";
  command += " 2>&1";
  ReferenceWordsByFile words;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return words;
  std::vector<ReferenceWord>* current = nullptr;
  char line[4096];
  while (std::fgets(line, sizeof line, pipe)) {
    std::string text(line);
    ReferenceWord w{};
    // A line "== path" starts a file's list, and substr drops both the prefix and the trailing
    // newline. A word line needs at least Begin and End; Kind stays 0 when it is absent because w
    // starts zeroed.
    if (text.rfind("== ", 0) == 0)
      current = &words[text.substr(3, text.size() - 4)];
    else if (current && std::sscanf(line, "%d %d %d", &w.Begin, &w.End, &w.Kind) >= 2)
      current->push_back(w);
    else
      errors += text;
  }
  // A nonzero exit status is recorded even when words were read.
  if (pclose(pipe) != 0) errors += "php failed";
  return words;
}

std::vector<ReferenceWord> ScannerWords(const std::string& text, bool withKinds) {
  std::vector<ReferenceWord> words;
  for (const TKxWord& w : scanner::ScanPhpWords(text)) {
    // The positions are copied as they are; the kind is kept only when kinds are wanted and it is
    // one of the builder's kinds.
    words.push_back({w.BegPos, w.EndPos, withKinds && kBuilderKinds.count(w.Kind) ? w.Kind : 0});
  }
  return words;
}

void ExpectSameWords(const std::string& text, const std::vector<ReferenceWord>& expected,
                     const std::vector<ReferenceWord>& actual) {
  // Only the first differing word is reported. The sizes are checked separately, so a list that is
  // a prefix of the other still fails.
  size_t common = std::min(expected.size(), actual.size());
  size_t i = 0;
  while (i < common && expected[i] == actual[i]) ++i;
  if (i < common) {
    ADD_FAILURE() << "word " << i << ": php " << Describe(text, expected[i]) << "\n   scanner "
                  << Describe(text, actual[i]);
  }
  EXPECT_EQ(expected.size(), actual.size());
}

std::vector<fs::path> WriteTextFiles(const std::string& folder, const std::vector<std::string>& texts) {
  // The process id keeps the folders of parallel runs apart; the files are named 0.php, 1.php and
  // so on, in the order of the texts.
  fs::path dir = fs::temp_directory_path() / (folder + "_" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::vector<fs::path> files;
  for (size_t i = 0; i < texts.size(); ++i) {
    files.push_back(dir / (std::to_string(i) + ".php"));
    std::ofstream(files.back(), std::ios::binary) << texts[i];
  }
  return files;
}

void RemoveTextFiles(const std::vector<fs::path>& files) {
  // All files share one folder, so removing the first file's parent removes them all.
  if (!files.empty()) fs::remove_all(files.front().parent_path());
}
