#include "LanguageTable.h"

LanguageEntry LanguageOf(uint8_t language) {
  switch (language) {
    case 1: return {Highlighter::Java, "Java"};
    case 2:
    case 4: return {Highlighter::Cpp, "C"};
    case 3: return {Highlighter::Php, "PHP"};
    case 6: return {Highlighter::Cpp, "CSharp"};
    case 11: return {Highlighter::Pascal, "Pascal"};
    default: return {Highlighter::Keep, ""};
  }
}

std::string ModuleFolder(const std::string& appDir, uint8_t language) {
  return appDir + "Languages/" + LanguageOf(language).folder + "/";
}
