#include "SourceFile.h"

#include "AtomicFile.h"
#include "RegularFile.h"
#include "TextCodec.h"

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string Latin1ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    if (c < 0x80) {
      out += char(c);
    } else {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace

SourceText DecodeSource(std::string_view bytes) {
  if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom && IsValidUtf8(bytes.substr(kUtf8Bom.size())))
    return {std::string(bytes.substr(kUtf8Bom.size())), SourceEncoding::Utf8, true};
  if (IsValidUtf8(bytes)) return {std::string(bytes), SourceEncoding::Utf8, false};
  try {
    std::string text = ConvertText(bytes, "GB18030", "UTF-8");
    // Only a faithful decoding counts: the text must encode back to the same bytes.
    if (ConvertText(text, "UTF-8", "GB18030") == bytes) return {text, SourceEncoding::Gb18030, false};
  } catch (const CodecError&) {
  }
  return {Latin1ToUtf8(bytes), SourceEncoding::Latin1, false};
}

std::string EncodeSource(const std::string& utf8, SourceEncoding encoding, bool bom) {
  try {
    switch (encoding) {
      case SourceEncoding::Utf8: return bom ? std::string(kUtf8Bom) + utf8 : utf8;
      case SourceEncoding::Gb18030: return ConvertText(utf8, "UTF-8", "GB18030");
      case SourceEncoding::Latin1: return ConvertText(utf8, "UTF-8", "ISO-8859-1");
    }
  } catch (const CodecError& error) {
    throw SourceFileError(std::string("the text cannot be written in the file's encoding: ") + error.what());
  }
  return utf8;
}

SourceText ReadSourceFile(const QString& fileName) {
  try {
    return DecodeSource(platform::ReadRegularFile(fileName.toStdString()));
  } catch (const platform::FileReadError& error) {
    throw SourceFileError(error.what());
  }
}

void SaveSourceFile(const QString& fileName, const std::string& utf8, SourceEncoding encoding, bool bom) {
  const std::string bytes = EncodeSource(utf8, encoding, bom);
  platform::WriteFileAtomicallyOrThrow<SourceFileError>(fileName.toStdString(), bytes);
}
