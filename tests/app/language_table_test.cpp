#include "LanguageTable.h"

#include <gtest/gtest.h>

namespace {

struct Row {
  int language;
  Highlighter highlighter;
  const char* folder;
};

TEST(LanguageTable, HighlighterAndFolderByCode) {
  const Row rows[] = {{1, Highlighter::Java, "Java"},    {2, Highlighter::Cpp, "C"},
                      {3, Highlighter::Php, "PHP"},      {4, Highlighter::Cpp, "C"},
                      {6, Highlighter::Cpp, "CSharp"},   {11, Highlighter::Pascal, "Pascal"},
                      {0, Highlighter::Keep, ""},        {5, Highlighter::Keep, ""},
                      {255, Highlighter::Keep, ""}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.language);
    const LanguageEntry entry = LanguageOf(uint8_t(row.language));
    EXPECT_EQ(entry.highlighter, row.highlighter);
    EXPECT_STREQ(entry.folder, row.folder);
  }
}

TEST(LanguageTable, ModuleFolderBesideTheProgram) {
  EXPECT_EQ(ModuleFolder("/opt/orvane/", 3), "/opt/orvane/Languages/PHP/");
  // An unknown language leaves an empty folder name between two separators.
  EXPECT_EQ(ModuleFolder("/opt/orvane/", 7), "/opt/orvane/Languages//");
}

}  // namespace
