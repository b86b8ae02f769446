#include "OpenFileList.h"

#include <gtest/gtest.h>

#include "../TestFiles.h"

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
