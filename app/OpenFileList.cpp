/*
 * Helpers for the Open command: mapping a file's extension to a language code, deciding whether
 * two names reach one file, and expanding .dsp projects into their source files.
 */
#include "OpenFileList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

#include "DspProject.h"

// The first table entry whose extension matches wins. For example, "Main.CPP" gives 2, while
// "a.tar.gz" has the suffix "gz" and keeps current.
uint8_t LanguageCodeOfFile(const QString& fileName, uint8_t current) {
  static const struct {
    const char* Extension;
    uint8_t Code;
  } kCodes[] = {{"c", 2}, {"cpp", 2}, {"java", 1}, {"cs", 6}, {"php", 3}, {"pas", 11}, {"dpr", 11}};
  const QString extension = QFileInfo(fileName).suffix().toLower();
  for (const auto& entry : kCodes)
    if (extension == QLatin1String(entry.Extension)) return entry.Code;
  return current;
}

bool SameSourceFile(const QString& first, const QString& second) {
  const auto cleanPath = [](const QString& name) { return QDir::cleanPath(QFileInfo(name).absoluteFilePath()); };
  // The cheap path comparison runs first; the file system is asked only when the paths differ.
  if (cleanPath(first) == cleanPath(second)) return true;
  // A name that cannot be looked up (a file gone since it was opened) matches by its path only.
  std::error_code error;
  return std::filesystem::equivalent(QFile::encodeName(first).toStdString(), QFile::encodeName(second).toStdString(),
                                     error);
}

QStringList ExpandProjectFiles(const QStringList& chosen) {
  QStringList files;
  for (const QString& name : chosen) {
    // The suffix is lower-cased, so ".DSP" projects are expanded too. The project file itself is
    // never added, only the sources it lists.
    if (QFileInfo(name).suffix().toLower() != QLatin1String("dsp")) {
      files << name;
      continue;
    }
    for (const std::string& source : ReadDspSourceFiles(name.toStdString())) files << QString::fromStdString(source);
  }
  return files;
}
