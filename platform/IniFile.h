// An INI settings file: sections and keys without regard to case, integers in decimal or in
// hexadecimal after "$" or "0x", booleans as integers. Reads never fail: a missing file, section
// or key, or a value that is not a number, gives the caller's default. Each write updates the file
// at once and keeps every other line, key and comment as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct IniFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The integer a value stands for: optional sign, then decimal digits or "$"/"0x" and up to
// 32 bits of hexadecimal (which wrap into the signed range); nothing when malformed or too large.
std::optional<int32_t> ParseIniInteger(std::string_view text);

class IniFile {
 public:
  // Reads the file at path; a file that does not exist is an empty one.
  explicit IniFile(std::string path);

  const std::string& FileName() const { return path_; }

  std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
  int32_t ReadInteger(std::string_view section, std::string_view key, int32_t defaultValue) const;
  // Any non-zero integer is true.
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

  // Set the key's value (adding section and key where missing) and rewrite the file atomically;
  // throw IniFileError naming the file when it cannot be written, or was there but unreadable.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int32_t value);
  // Written as 1 or 0.
  void WriteBool(std::string_view section, std::string_view key, bool value);

 private:
  struct Line {
    std::string Text;    // without its line end
    std::string Ending;  // "\r\n", "\n" or, on a last line without one, ""
  };
  struct Place {
    size_t SectionLine = npos;  // the section header
    size_t KeyLine = npos;      // the key's line
    size_t InsertAt = npos;     // where a new key of the section goes
  };
  static constexpr size_t npos = size_t(-1);

  Place Find(std::string_view section, std::string_view key) const;
  std::string NewLineEnding() const;
  void Save() const;

  std::string path_;
  std::vector<Line> lines_;
  std::string readError_;  // why an existing file could not be read; empty when it was
};

}  // namespace platform
