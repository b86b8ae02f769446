#include "OpenFileList.h"

#include <QFileInfo>


uint8_t LanguageCodeOfFile(const QString& fileName, uint8_t current) {
  static const struct {
    const char* extension;
    uint8_t code;
  } kCodes[] = {{"c", 2}, {"cpp", 2}, {"java", 1}, {"cs", 6}, {"php", 3}, {"pas", 11}, {"dpr", 11}};
  const QString extension = QFileInfo(fileName).suffix().toLower();
  for (const auto& entry : kCodes)
    if (extension == QLatin1String(entry.extension)) return entry.code;
  return current;
}
