/*
 * Tests three path helpers: picking a language code from a file name's extension, replacing a
 * project file in an open list with the sources it names, and deciding whether two names reach one
 * file on disk. The last two tests build real files, links included, in a ScratchDir.
 */
#include "OpenFileList.h"

#include <gtest/gtest.h>

#include "../TestFiles.h"

// Extensions match regardless of case (.CPP, .Pas). Names with no known extension expect 7, the
// value passed as the second argument; this includes a dot that sits only in a folder name.
TEST(OpenFileList, LanguageCodeFollowsTheLowerCasedExtension) {
  const struct {
    const char* Name;
    uint8_t Expected;
  } cases[] = {{"/src/a.c", 2},      {"/src/a.CPP", 2},    {"/src/A.java", 1}, {"/src/a.cs", 6},
               {"/src/a.php", 3},    {"/src/a.Pas", 11},   {"/src/a.dpr", 11}, {"/src/notes.txt", 7},
               {"/src/Makefile", 7}, {"/src/dir.php/x", 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(LanguageCodeOfFile(c.Name, 7), c.Expected);
  }
}

// Only the .c and .cpp entries survive, in the project's order: the header is dropped. Each entry
// is the project's folder plus its SOURCE= text, with the backslash turned into a slash. The names
// around the project keep their places.
TEST(OpenFileList, AProjectInTheMiddleIsReplacedByItsSourcesInTheirOrder) {
  ScratchDir dir;
  WriteBytes(dir.File("b.cpp"), "int b;\n");
  WriteBytes(dir.File("a.c"), "int a;\n");
  WriteBytes(dir.File("a.h"), "int h;\n");
  WriteBytes(dir.File("app.DSP"),
             "# Microsoft Developer Studio Project File\r\nSOURCE=.\\b.cpp\r\nSOURCE=.\\a.h\r\n"
             "SOURCE=.\\a.c\r\n");
  const QString first = QString::fromStdString(dir.File("first.php"));
  const QString last = QString::fromStdString(dir.File("last.java"));
  const QStringList files = ExpandProjectFiles({first, QString::fromStdString(dir.File("app.DSP")), last});
  const QString folder = QString::fromStdString(dir.Path().string()) + "/";
  EXPECT_EQ(files, (QStringList{first, folder + "./b.cpp", folder + "./a.c", last}));
}

TEST(OpenFileList, NamesOfOneFileAreTheSameSourceFile) {
  ScratchDir dir;
  namespace fs = std::filesystem;
  WriteBytes(dir.File("good.php"), "<?php\n");
  WriteBytes(dir.File("copy.php"), "<?php\n");
  fs::create_symlink("good.php", dir.File("link.php"));
  fs::create_hard_link(dir.File("good.php"), dir.File("hard.php"));
  fs::create_directory(dir.File("sub"));
  // sub/up links back to the folder itself, so sub/up/good.php reaches good.php through a linked
  // folder.
  fs::create_directory_symlink(dir.Path(), dir.File("sub/up"));
  const QString folder = QString::fromStdString(dir.Path().string());
  const QString good = folder + "/good.php";
  const struct {
    const char* Name;
    QString Other;
    bool Same;
  } cases[] = {
      {"the same name", good, true},
      {"a ./ step", folder + "/./good.php", true},
      {"a ../ step", folder + "/sub/../good.php", true},
      {"a symbolic link", folder + "/link.php", true},
      {"a hard link", folder + "/hard.php", true},
      {"through a linked folder", folder + "/sub/up/good.php", true},
      {"a copy", folder + "/copy.php", false},
      {"another case", folder + "/Good.php", false},
      {"a missing file", folder + "/missing.php", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each pair is checked in both orders, so the answer must not depend on which name comes
    // first.
    EXPECT_EQ(SameSourceFile(good, c.Other), c.Same);
    EXPECT_EQ(SameSourceFile(c.Other, good), c.Same);
  }
  // Two spellings of a missing file still compare equal, although a missing file never matches an
  // existing one.
  EXPECT_TRUE(SameSourceFile(folder + "/missing.php", folder + "/./missing.php"));
}
