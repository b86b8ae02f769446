// Source files as the editor holds them: UTF-8 text, with the encoding, BOM and line ends of the
// file remembered so that saving writes them back the way they were.
#pragma once

#include <QString>

#include <stdexcept>
#include <string>

enum class SourceEncoding { Utf8, Gb18030, Windows1252 };

struct SourceText {
  std::string Utf8;  // the text in UTF-8, line ends as in the file
  SourceEncoding Encoding = SourceEncoding::Utf8;
  bool Bom = false;
};

struct SourceFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Decodes file bytes: UTF-8 when valid (a BOM is remembered), else GB18030 when they read as
// Chinese text (ReadsAsChineseText) and GB18030 decodes them faithfully, else Windows-1252.
SourceText DecodeSource(std::string_view bytes);
// The bytes that write text back in the encoding (and BOM) it was read with.
std::string EncodeSource(const std::string& utf8, SourceEncoding encoding, bool bom);

// Reads and decodes a file; throws SourceFileError naming the file when it cannot be read or is no
// regular file (a pipe is refused without waiting for a writer).
SourceText ReadSourceFile(const QString& fileName);
// Writes text, keeping what the file is: on any failure the old file stays as it was and
// SourceFileError says why.
void SaveSourceFile(const QString& fileName, const std::string& utf8, SourceEncoding encoding, bool bom);
