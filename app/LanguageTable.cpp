/*
 * Maps a language code to its editor highlighter and its module folder.
 */
#include "LanguageTable.h"

LanguageEntry LanguageOf(uint8_t language) {
  switch (language) {
    case 1: return {HighlighterKind::Java, "Java"};
    case 2:
    case 4: return {HighlighterKind::Cpp, "C"};
    case 3: return {HighlighterKind::Php, "PHP"};
    case 6: return {HighlighterKind::Cpp, "CSharp"};
    case 11: return {HighlighterKind::Pascal, "Pascal"};
    // An unknown code, such as 5, gives Keep and an empty folder, so ModuleFolder yields appDir +
    // "Languages//".
    default: return {HighlighterKind::Keep, ""};
  }
}

std::string ModuleFolder(const std::string& appDir, uint8_t language) {
  return appDir + "Languages/" + LanguageOf(language).Folder + "/";
}
