// PHP's own tokenizer as the reference for the scanner's tests: runs php_reference_words.php over
// files and compares its words with the scanner's.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct ReferenceWord {
  int32_t Begin;
  int32_t End;
  int Kind;  // the builder's kind, 0 for an ordinary word
  bool operator==(const ReferenceWord&) const = default;
};
using ReferenceWordsByFile = std::map<std::string, std::vector<ReferenceWord>>;

std::filesystem::path SourceDir();
bool PhpAvailable();
std::string ReadFile(const std::filesystem::path& path);

// The reference words of each file, from one php run. lexemesOnly: the files need not parse and
// kinds stay 0. Anything php prints that is no word goes to errors.
ReferenceWordsByFile ReferenceWords(const std::vector<std::filesystem::path>& files, bool lexemesOnly,
                                    std::string& errors);
// The scanner's words in the same form; withKinds false leaves every kind 0.
std::vector<ReferenceWord> ScannerWords(const std::string& text, bool withKinds);
// Adds a test failure naming the first word where the two lists part, and their sizes.
void ExpectSameWords(const std::string& text, const std::vector<ReferenceWord>& expected,
                     const std::vector<ReferenceWord>& actual);
// Writes each text into a fresh temporary folder and returns the file paths; the folder is removed
// by RemoveTextFiles.
std::vector<std::filesystem::path> WriteTextFiles(const std::string& folder, const std::vector<std::string>& texts);
void RemoveTextFiles(const std::vector<std::filesystem::path>& files);
