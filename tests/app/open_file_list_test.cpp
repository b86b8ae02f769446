#include "OpenFileList.h"

#include <gtest/gtest.h>

TEST(OpenFileList, LanguageCodeFollowsTheLowerCasedExtension) {
  const struct {
    const char* name;
    uint8_t expected;
  } cases[] = {{"/src/a.c", 2},    {"/src/a.CPP", 2},    {"/src/A.java", 1}, {"/src/a.cs", 6},
               {"/src/a.php", 3},  {"/src/a.Pas", 11},   {"/src/a.dpr", 11}, {"/src/notes.txt", 7},
               {"/src/Makefile", 7}, {"/src/dir.php/x", 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LanguageCodeOfFile(c.name, 7), c.expected);
  }
}

