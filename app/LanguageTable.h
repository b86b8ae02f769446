// Which editor highlighter and which language-module folder belong to a language code.
#pragma once

#include <cstdint>
#include <string>

enum class HighlighterKind { Keep, Cpp, Java, Pascal, Php };

struct LanguageEntry {
  HighlighterKind Highlighter;  // Keep: the editor keeps the highlighter it has
  const char* Folder;           // the folder under Languages/; empty for an unknown language
};

// 1 Java, 2 and 4 C/C++, 3 PHP, 6 C# (C++ highlighter), 11 Pascal; anything else has no entry.
LanguageEntry LanguageOf(uint8_t language);

// The folder holding a language's modules: appDir + "Languages/" + folder + "/".
std::string ModuleFolder(const std::string& appDir, uint8_t language);
