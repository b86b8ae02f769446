/*
 * Keeps an INI file as a vector of lines, each with its own ending, so a write leaves every byte
 * but the changed entry as it was. The constructor reads and splits the file once. Reads and
 * writes both call Find, which locates the first section of a name, the key in it, and where a new
 * key would go. A write edits lines_, then Save joins them and writes the file atomically, and
 * lines_ is restored if that throws. A read error recorded by the constructor blocks every later
 * write.
 */
#include "IniFile.h"

#include "AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  // A non-blank character exists here, so find_last_not_of finds one. For example, "  a b " gives
  // first 2 and last 4, which yields "a b".
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Each char is cast to unsigned char because tolower is undefined for negative values other than
  // EOF.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The name of a section header line ("[Main]"), or nothing for any other line.
std::optional<std::string_view> SectionOf(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  line.remove_prefix(1);
  // A header with no closing bracket still counts: find returns npos and substr keeps the rest, so
  // "[Main" names Main.
  return Trim(line.substr(0, line.find(']')));
}

struct KeyValue {
  std::string_view Key, Value;
};

// The key and value of a "key=value" line; nothing for comments, headers and other lines.
std::optional<KeyValue> KeyValueOf(std::string_view line) {
  line = Trim(line);
  // A line starting with '[' is a header even when it holds '='.
  if (line.empty() || line.front() == ';' || line.front() == '[') return std::nullopt;
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  // Only the first '=' splits, so "a=b=c" gives key "a" and value "b=c".
  return KeyValue{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

std::string ErrnoText() { return std::strerror(errno); }

std::optional<uint32_t> ParseDigits(std::string_view digits, int base, uint64_t limit) {
  if (digits.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : digits) {
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return std::nullopt;
    value = value * base + digit;
    // The check runs after each digit on a uint64_t. The limit is at most 0xFFFFFFFF, so
    // value*16+15 never overflows before it is caught.
    if (value > limit) return std::nullopt;
  }
  return uint32_t(value);
}

}  // namespace

std::optional<int32_t> ParseIniInteger(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::optional<uint32_t> magnitude;
  if (text.starts_with('$')) {
    magnitude = ParseDigits(text.substr(1), 16, 0xFFFFFFFFu);
  } else if (text.starts_with("0x") || text.starts_with("0X")) {
    magnitude = ParseDigits(text.substr(2), 16, 0xFFFFFFFFu);
  } else {
    // A negative decimal may be one larger in magnitude, so "-2147483648" parses and "2147483648"
    // does not.
    magnitude = ParseDigits(text, 10, negative ? 2147483648u : 2147483647u);
  }
  if (!magnitude) return std::nullopt;
  // Hexadecimal fills all 32 bits: $FFFFFFFF is -1.
  const uint32_t bits = negative ? 0u - *magnitude : *magnitude;
  // For example, "-$1" gives bits 0xFFFFFFFF, which is -1, and "$80000000" gives the smallest
  // int32_t.
  return static_cast<int32_t>(bits);
}

IniFile::IniFile(std::string path) : path_(std::move(path)) {
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A missing file leaves readError_ empty, so it reads as empty and a write creates it. Any
    // other open failure blocks writes.
    if (errno != ENOENT) readError_ = ErrnoText();
    return;
  }
  std::string bytes;
  char buffer[8192];
  ssize_t count;
  while ((count = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, size_t(count));
  // After a read error the bytes are dropped, so lines_ stays empty and every read returns its
  // default.
  if (count < 0) readError_ = ErrnoText();
  ::close(fd);
  if (!readError_.empty()) return;

  for (size_t start = 0; start < bytes.size();) {
    size_t end = bytes.find('\n', start);
    // The final line without a newline keeps an empty Ending, so Save adds none.
    if (end == std::string::npos) {
      lines_.push_back({bytes.substr(start), ""});
      break;
    }
    // end > start guards an empty line. For example, "a\r\n" gives Text "a" and Ending "\r\n"; a
    // '\r' not followed by '\n' stays in Text.
    const bool crlf = end > start && bytes[end - 1] == '\r';
    lines_.push_back({bytes.substr(start, end - start - crlf), crlf ? "\r\n" : "\n"});
    start = end + 1;
  }
}

IniFile::Place IniFile::Find(std::string_view section, std::string_view key) const {
  Place place;
  for (size_t i = 0; i < lines_.size(); ++i) {
    std::string_view text = lines_[i].Text;
    // Utf8Bom is skipped for matching only; Text keeps it, so Save writes it back.
    if (i == 0 && text.starts_with(Utf8Bom)) text.remove_prefix(Utf8Bom.size());
    if (std::optional<std::string_view> name = SectionOf(text)) {
      // After the wanted section, the next header of any name ends the search, so a later section
      // with the same name is never read or written.
      if (place.SectionLine != npos) break;  // only the first section of a name counts
      if (EqualsNoCase(*name, section)) {
        place.SectionLine = i;
        // InsertAt then moves past each non-blank line of the section, comments included, so a new
        // key lands after the last of them and before trailing blank lines.
        place.InsertAt = i + 1;
      }
      continue;
    }
    if (place.SectionLine == npos) continue;
    if (std::optional<KeyValue> entry = KeyValueOf(text); entry && EqualsNoCase(entry->Key, key)) {
      place.KeyLine = i;
      break;
    }
    if (!Trim(text).empty()) place.InsertAt = i + 1;
  }
  return place;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const {
  const Place place = Find(section, key);
  if (place.KeyLine == npos) return std::string(defaultValue);
  // KeyLine only marks a line that KeyValueOf parsed, so the optional holds a value.
  std::string_view value = KeyValueOf(lines_[place.KeyLine].Text)->Value;
  // One pair of matching quotes around the whole value is removed: "'x'" reads as x, while "'x"
  // stays as it is.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return std::string(value);
}

int32_t IniFile::ReadInteger(std::string_view section, std::string_view key, int32_t defaultValue) const {
  const Place place = Find(section, key);
  if (place.KeyLine == npos) return defaultValue;
  // A value that is not a number falls back to the default, just as a missing key does.
  return ParseIniInteger(KeyValueOf(lines_[place.KeyLine].Text)->Value).value_or(defaultValue);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
  // The default goes in as 1 or 0, so a missing or malformed value returns defaultValue unchanged.
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

std::string IniFile::NewLineEnding() const {
  for (const Line& line : lines_)
    if (!line.Ending.empty()) return line.Ending;
  // The first line that has an ending sets the style; an empty file, or one with no line end, gets
  // "\n".
  return "\n";
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  if (!readError_.empty())
    throw IniFileError("Cannot write " + path_ + ": the file could not be read (" + readError_ + ")");
  // A line break would split the entry into separate lines on the next read.
  if (value.find_first_of("\r\n") != std::string_view::npos)
    throw IniFileError("Cannot write " + path_ + ": the value of " + std::string(key) + " holds a line break");

  // This copy lets the lines be put back exactly as they were before the call when Save throws.
  const std::vector<Line> before = lines_;
  const std::string ending = NewLineEnding();
  const std::string entry = std::string(key) + "=" + std::string(value);
  const Place place = Find(section, key);
  if (place.KeyLine != npos) {
    Line& line = lines_[place.KeyLine];
    // The key keeps its spelling from the file, so writing key over Key=1 leaves Key=value; the
    // old spacing and quotes are dropped.
    line.Text = std::string(KeyValueOf(line.Text)->Key) + "=" + std::string(value);
  } else if (place.SectionLine == npos) {
    if (!lines_.empty()) {
      // A final line without an ending gets one first, otherwise the new lines would run onto it.
      if (lines_.back().Ending.empty()) lines_.back().Ending = ending;
      if (!Trim(lines_.back().Text).empty()) lines_.push_back({"", ending});
    }
    lines_.push_back({"[" + std::string(section) + "]", ending});
    lines_.push_back({entry, ending});
  } else {
    Line& previous = lines_[place.InsertAt - 1];
    // The line before the insertion point may be the last line of the file, which has no ending.
    if (previous.Ending.empty()) previous.Ending = ending;
    lines_.insert(lines_.begin() + ptrdiff_t(place.InsertAt), {entry, ending});
  }
  try {
    Save();
  } catch (...) {
    lines_ = before;
    throw;
  }
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteInteger(section, key, value ? 1 : 0);
}

void IniFile::Save() const {
  std::string bytes;
  for (const Line& line : lines_) bytes += line.Text + line.Ending;
  WriteFileAtomicallyOrThrow<IniFileError>(path_, bytes);
}

}  // namespace platform
