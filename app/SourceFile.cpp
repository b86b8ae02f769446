/*
 * Converts between file bytes and the editor's UTF-8 text. It tries UTF-8 first, then GB18030 for
 * bytes that read as Chinese, then Windows-1252, and records the choice in SourceText so
 * EncodeSource can reverse it. The file functions turn read, write and codec failures into
 * SourceFileError.
 */
#include "SourceFile.h"

#include <optional>
#include <utility>

#include "AtomicFile.h"
#include "ChineseText.h"
#include "RegularFile.h"
#include "TextCodec.h"

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The text of GB18030 bytes when GB18030 decodes them faithfully: the text encodes back to the
// same bytes. Four-byte sequences outside GB18030's assigned ranges do not decode.
std::optional<std::string> FaithfulGb18030(std::string_view bytes) {
  try {
    std::string text = ConvertText(bytes, "GB18030", "UTF-8");
    // Only bytes that encode back identically are accepted, so saving in GB18030 later reproduces
    // the file as it was read.
    if (ConvertText(text, "UTF-8", "GB18030") == bytes) return text;
  } catch (const CodecError&) {  // not GB18030: the caller reads the bytes another way
  }
  return std::nullopt;
}

}  // namespace

SourceText DecodeSource(std::string_view bytes) {
  // The BOM is dropped from the text and remembered only when everything after it is valid UTF-8.
  if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom && IsValidUtf8(bytes.substr(kUtf8Bom.size())))
    return {std::string(bytes.substr(kUtf8Bom.size())), SourceEncoding::Utf8, true};
  if (IsValidUtf8(bytes)) return {std::string(bytes), SourceEncoding::Utf8, false};
  if (ReadsAsChineseText(bytes))
    if (std::optional<std::string> text = FaithfulGb18030(bytes))
      return {std::move(*text), SourceEncoding::Gb18030, false};
  return {Windows1252ToUtf8(bytes), SourceEncoding::Windows1252, false};
}

std::string EncodeSource(const std::string& utf8, SourceEncoding encoding, bool bom) {
  try {
    switch (encoding) {
      case SourceEncoding::Utf8: return bom ? std::string(kUtf8Bom) + utf8 : utf8;
      case SourceEncoding::Gb18030: return ConvertText(utf8, "UTF-8", "GB18030");
      case SourceEncoding::Windows1252: return Utf8ToWindows1252(utf8);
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
  // Encoding comes before the write, so text the encoding cannot hold throws before the file is
  // touched.
  const std::string bytes = EncodeSource(utf8, encoding, bom);
  platform::WriteFileAtomicallyOrThrow<SourceFileError>(fileName.toStdString(), bytes);
}
