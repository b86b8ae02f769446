#include "TextCodec.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>

namespace {

struct IconvHandle {
  iconv_t handle;
  IconvHandle(const char* from, const char* to) : handle(iconv_open(to, from)) {
    if (handle == reinterpret_cast<iconv_t>(-1))
      throw CodecError(std::string("no conversion from ") + from + " to " + to);
  }
  ~IconvHandle() { iconv_close(handle); }
  IconvHandle(const IconvHandle&) = delete;
  IconvHandle& operator=(const IconvHandle&) = delete;
};

// Length of the UTF-8 sequence that starts with lead; 1 for a stray byte.
size_t Utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

uint32_t DecodeUtf8(std::string_view s) {
  auto b = [&](size_t i) { return uint32_t(static_cast<unsigned char>(s[i])); };
  switch (s.size()) {
    case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    default: return b(0);
  }
}

// Runs the conversion; at a sequence it cannot convert, calls onInvalid(offset, out), which may
// append a substitute to out and returns how many input bytes it consumed (0 = fail).
template <typename OnInvalid>
std::string Convert(std::string_view bytes, const char* from, const char* to, OnInvalid onInvalid) {
  IconvHandle cd(from, to);
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 2 + 16);
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  char buffer[16384];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    size_t rc = iconv(cd.handle, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, size_t(outPtr - buffer));
    if (rc != size_t(-1)) continue;
    if (errno == E2BIG) continue;
    size_t offset = size_t(in - bytes.data());
    size_t consumed = onInvalid(offset, out);
    if (consumed == 0 || consumed > inLeft)
      throw CodecError("cannot convert text from " + std::string(from) + " to " + to + " at byte " +
                       std::to_string(offset));
    in += consumed;
    inLeft -= consumed;
  }
  return out;
}

}  // namespace

std::string ConvertText(std::string_view bytes, const char* from, const char* to) {
  return Convert(bytes, from, to, [](size_t, std::string&) { return size_t(0); });
}

std::string Utf8ToGb2312Xml(std::string_view utf8) {
  return Convert(utf8, "UTF-8", "GB2312", [&](size_t offset, std::string& out) {
    size_t length = Utf8SequenceLength(static_cast<unsigned char>(utf8[offset]));
    if (offset + length > utf8.size() || !IsValidUtf8(utf8.substr(offset, length))) return size_t(0);
    out += "&#" + std::to_string(DecodeUtf8(utf8.substr(offset, length))) + ";";
    return length;
  });
}

bool IsValidUtf8(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    unsigned char lead = static_cast<unsigned char>(bytes[i]);
    size_t length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0 || i + length > bytes.size()) return false;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    if (length > 1) {
      uint32_t cp = DecodeUtf8(bytes.substr(i, length));
      if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
          (cp >= 0xD800 && cp <= 0xDFFF))
        return false;
    }
    i += length;
  }
  return true;
}

std::string RepairUtf8(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + 8);
  size_t i = 0;
  while (i < bytes.size()) {
    size_t length = Utf8SequenceLength(static_cast<unsigned char>(bytes[i]));
    if (i + length <= bytes.size() && IsValidUtf8(bytes.substr(i, length))) {
      out.append(bytes.substr(i, length));
      i += length;
    } else {
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return out;
}

std::string XmlSafeText(std::string_view bytes) {
  const std::string text = RepairUtf8(bytes);
  const std::string_view view(text);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < view.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(view[i]);
    if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') {
      out += "\xEF\xBF\xBD";
    } else if (view.substr(i, 3) == "\xEF\xBF\xBE" || view.substr(i, 3) == "\xEF\xBF\xBF") {
      out += "\xEF\xBF\xBD";
      i += 2;
    } else {
      out += char(byte);
    }
  }
  return out;
}
