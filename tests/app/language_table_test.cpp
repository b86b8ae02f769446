/*
 * Checks the table that maps a language code to an editor highlighter and a module folder name,
 * and how ModuleFolder builds the module path under the program folder.
 */
#include "LanguageTable.h"

#include <gtest/gtest.h>

namespace {

struct Row {
  int Language;
  HighlighterKind Highlighter;
  const char* Folder;
};

TEST(LanguageTable, HighlighterAndFolderByCode) {
  const Row rows[] = {
      {1, HighlighterKind::Java, "Java"}, {2, HighlighterKind::Cpp, "C"},      {3, HighlighterKind::Php, "PHP"},
      {4, HighlighterKind::Cpp, "C"},     {6, HighlighterKind::Cpp, "CSharp"}, {11, HighlighterKind::Pascal, "Pascal"},
      {0, HighlighterKind::Keep, ""},     {5, HighlighterKind::Keep, ""},      {255, HighlighterKind::Keep, ""}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Language);
    // Codes 2 and 4 share the C folder, and 6 uses the C++ highlighter with its own folder. Codes
    // outside the table, such as 0, 5 and 255, give Keep and an empty folder.
    const LanguageEntry entry = LanguageOf(uint8_t(row.Language));
    EXPECT_EQ(entry.Highlighter, row.Highlighter);
    EXPECT_STREQ(entry.Folder, row.Folder);
  }
}

TEST(LanguageTable, ModuleFolderBesideTheProgram) {
  // The path is the given program folder, then Languages/, the folder name from the table and a
  // closing separator.
  EXPECT_EQ(ModuleFolder("/opt/orvane/", 3), "/opt/orvane/Languages/PHP/");
  // An unknown language leaves an empty folder name between two separators.
  EXPECT_EQ(ModuleFolder("/opt/orvane/", 7), "/opt/orvane/Languages//");
}

}  // namespace
