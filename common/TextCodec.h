// Text conversion between UTF-8 (the program's code page) and other encodings, through iconv.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct CodecError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Converts bytes from one iconv encoding to another; throws CodecError naming the byte offset of
// the first sequence that cannot be converted.
std::string ConvertText(std::string_view bytes, const char* from, const char* to);

// UTF-8 to GB2312 for XML text: a character GB2312 lacks becomes a numeric character reference.
std::string Utf8ToGb2312Xml(std::string_view utf8);

// The same conversion piece by piece, appended to out; a sequence split between two pieces is
// joined. Throws CodecError naming the byte offset (counted over all pieces) of the first
// sequence that is not UTF-8.
class Gb2312XmlEncoder {
 public:
  explicit Gb2312XmlEncoder(std::string& out);
  ~Gb2312XmlEncoder();
  Gb2312XmlEncoder(const Gb2312XmlEncoder&) = delete;
  Gb2312XmlEncoder& operator=(const Gb2312XmlEncoder&) = delete;

  void Append(std::string_view utf8);
  // Throws CodecError when the text ended inside a sequence.
  void Finish();

 private:
  struct Converter;
  void AppendWhole(std::string_view utf8);

  std::string& out_;
  std::unique_ptr<Converter> converter_;  // opened at the first character beyond ASCII
  std::string cut_;                       // the start of a sequence the last piece ended inside of
  size_t converted_ = 0;                  // input bytes converted so far
};

// Windows-1252 to UTF-8. The five bytes Windows-1252 leaves undefined (81, 8D, 8F, 90, 9D) read as
// the control characters of the same value, so every byte reads and writes back.
std::string Windows1252ToUtf8(std::string_view bytes);
// UTF-8 to Windows-1252, the five control characters above included; throws CodecError naming the
// byte offset of the first character Windows-1252 lacks.
std::string Utf8ToWindows1252(std::string_view utf8);

bool IsValidUtf8(std::string_view bytes);

// The bytes as valid UTF-8: each byte that starts no valid sequence becomes U+FFFD.
std::string RepairUtf8(std::string_view bytes);

// Text that XML 1.0 can carry: the bytes repaired as by RepairUtf8, then every character XML 1.0
// cannot hold (control characters other than tab, line feed and carriage return; U+FFFE and
// U+FFFF) replaced by U+FFFD.
std::string XmlSafeText(std::string_view bytes);
