// Text conversion between UTF-8 (the program's code page) and other encodings, through iconv.
#pragma once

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

bool IsValidUtf8(std::string_view bytes);

// The bytes as valid UTF-8: each byte that starts no valid sequence becomes U+FFFD.
std::string RepairUtf8(std::string_view bytes);

// Text that XML 1.0 can carry: the bytes repaired as by RepairUtf8, then every character XML 1.0
// cannot hold (control characters other than tab, line feed and carriage return; U+FFFE and
// U+FFFF) replaced by U+FFFD.
std::string XmlSafeText(std::string_view bytes);
