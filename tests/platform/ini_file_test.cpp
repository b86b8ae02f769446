/*
 * Exercises ParseIniInteger, which accepts decimal and $ or 0x hexadecimal 32-bit values, and
 * IniFile, which matches section and key names without regard to case. Reads fall back to the
 * given default when the file, section, key or a parsable value is missing. Writes replace the
 * first matching key in place, add new keys at the end of their section and new sections at the
 * end of the file, and keep comments, other lines and line endings. A failed write throws
 * IniFileError with the system's reason or a read-only reason, and leaves the file and its folder
 * as they were.
 */
#include "IniFile.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <climits>

#include "../TestFiles.h"

using platform::IniFile;
using platform::IniFileError;
using platform::ParseIniInteger;

TEST(IniFile, IntegersInDecimalAndHexadecimal) {
  // Hexadecimal reads as an unsigned 32-bit pattern that wraps: $FF000018 is 4278190104, and
  // 4278190104 - 4294967296 = -16777192. Decimal must fit in int32, so 2147483648 fails. A sign
  // may come before $, blanks may surround the whole number, but no blank may follow the sign.
  const struct {
    const char* Text;
    std::optional<int32_t> Value;
  } cases[] = {
      {"0", 0},
      {"42", 42},
      {" 42 ", 42},
      {"-5", -5},
      {"+7", 7},
      {"$0000FF", 255},
      {"0x0000FF", 255},
      {"0XfF", 255},
      {"$FF000018", -16777192},
      {"-16777192", -16777192},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"$FFFFFFFF", -1},
      {"-$10", -16},
      {"2147483648", std::nullopt},
      {"$100000000", std::nullopt},
      {"", std::nullopt},
      {"yes", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"12abc", std::nullopt},
      {"1.5", std::nullopt},
      {"- 3", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(ParseIniInteger(c.Text), c.Value);
  }
}

TEST(IniFile, ReadsWithoutRegardToCase) {
  ScratchDir dir;
  // A UTF-8 byte-order mark, CRLF line ends, a commented key, a key repeated in one section, a
  // section name padded with blanks, and a second section whose name differs only in case.
  WriteBytes(dir.File("a.ini"),
             "\xEF\xBB\xBF[EDITOR]\r\n"
             "; TabStops=1\r\n"
             "tabstops = 3 \r\n"
             "TabStops=4\r\n"
             "\r\n"
             "[ Main ]\r\n"
             "FontName=\r\n"
             "Title = \"Small Fonts\"\r\n"
             "Width=wide\r\n"
             "Flag=2\r\n"
             "[editor]\r\n"
             "RightMargin=99");
  const IniFile ini(dir.File("a.ini"));
  // 3, not 4: the first of the repeated keys wins, and the blanks around the name and the value
  // are dropped.
  EXPECT_EQ(ini.ReadInteger("Editor", "TabStops", 5), 3);
  // An empty value comes back empty and does not fall back to the default.
  EXPECT_EQ(ini.ReadString("main", "FONTNAME", "x"), "");
  // The surrounding double quotes are removed from the value.
  EXPECT_EQ(ini.ReadString("Main", "Title", ""), "Small Fonts");
  // A value that does not parse as an integer gives the default.
  EXPECT_EQ(ini.ReadInteger("Main", "Width", 60), 60);
  EXPECT_TRUE(ini.ReadBool("Main", "Flag", false));
  EXPECT_FALSE(ini.ReadBool("Main", "Missing", false));
  EXPECT_EQ(ini.ReadString("Other", "TabStops", "none"), "none");
  // Only the first section of a name is read, as the file is written.
  EXPECT_EQ(ini.ReadInteger("Editor", "RightMargin", 80), 80);
}

TEST(IniFile, MissingFileReadsDefaults) {
  const IniFile ini("/no/such/folder/Main.ini");
  EXPECT_EQ(ini.ReadString("Main", "FontName", "Small Fonts"), "Small Fonts");
  EXPECT_EQ(ini.ReadInteger("Main", "MaxWidth", 4000), 4000);
}

TEST(IniFile, WriteKeepsEveryOtherLine) {
  ScratchDir dir;
  const std::string path = dir.File("a.ini");
  WriteBytes(path,
             "; settings\r\n"
             "[Editor]\r\n"
             "  TabStops = 3\r\n"
             "Theme=dark ; keep\r\n"
             "\r\n"
             "[Main]\r\n"
             "Foreign=1");
  IniFile ini(path);
  // The existing line is rewritten as TabStops=8: the file's spelling of the key stays, and its
  // leading blanks go.
  ini.WriteInteger("editor", "TABSTOPS", 8);
  // A new key goes after the section's last line that has content, before the blank line that ends
  // the section.
  ini.WriteString("Editor", "RightMargin", "100");
  ini.WriteString("Main", "FontName", "Verdana");
  // A missing section is added at the end after a blank line, and false is written as 0.
  ini.WriteBool("View", "Grid", false);
  // The added lines take the file's CRLF ending, and the last line, which had no line end, gains
  // one.
  EXPECT_EQ(ReadBytes(path),
            "; settings\r\n"
            "[Editor]\r\n"
            "TabStops=8\r\n"
            "Theme=dark ; keep\r\n"
            "RightMargin=100\r\n"
            "\r\n"
            "[Main]\r\n"
            "Foreign=1\r\n"
            "FontName=Verdana\r\n"
            "\r\n"
            "[View]\r\n"
            "Grid=0\r\n");
  // A fresh IniFile reads the written value, and the object that wrote sees its own writes.
  EXPECT_EQ(IniFile(path).ReadInteger("Editor", "TabStops", 5), 8);
  EXPECT_EQ(ini.ReadString("Main", "FontName", ""), "Verdana");
}

TEST(IniFile, WriteCreatesTheFile) {
  ScratchDir dir;
  IniFile ini(dir.File("new.ini"));
  ini.WriteInteger("Main", "FontSize", 9);
  ini.WriteInteger("Main", "FontColor", -16777192);
  // A file created by a write gets LF line ends.
  EXPECT_EQ(ReadBytes(dir.File("new.ini")), "[Main]\nFontSize=9\nFontColor=-16777192\n");
}

TEST(IniFile, WriteKeepsPermissionsAndLinks) {
  ScratchDir dir;
  const std::string target = dir.File("real.ini"), link = dir.File("link.ini");
  WriteBytes(target, "[Main]\n");
  ::chmod(target.c_str(), 0600);
  std::filesystem::create_symlink(target, link);
  // Writing through the link changes its target and keeps the link a link and the target's mode
  // 0600.
  IniFile(link).WriteInteger("Main", "FontSize", 12);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadBytes(target), "[Main]\nFontSize=12\n");
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(IniFile, WriteFailuresAreReportedAndChangeNothing) {
  ScratchDir dir;
  // The folder does not exist, so the write fails with the system's error text.
  IniFile nowhere(dir.File("missing/Main.ini"));
  try {
    nowhere.WriteInteger("Main", "FontSize", 9);
    ADD_FAILURE() << "no error";
  } catch (const IniFileError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot write " + dir.File("missing/Main.ini") + ": No such file or directory");
  }
  // After the failed write, reads still give the default.
  EXPECT_EQ(nowhere.ReadInteger("Main", "FontSize", 1), 1);

  // A file that is there but cannot be read is never written over.
  std::filesystem::create_directory(dir.File("folder.ini"));
  IniFile unreadable(dir.File("folder.ini"));
  EXPECT_EQ(unreadable.ReadInteger("Main", "FontSize", 7), 7);
  EXPECT_THROW(unreadable.WriteInteger("Main", "FontSize", 9), IniFileError);

  const std::string path = dir.File("a.ini");
  WriteBytes(path, "[Main]\nFontName=Arial\n");
  IniFile ini(path);
  // A value with a line break is refused, and the file keeps its old bytes.
  EXPECT_THROW(ini.WriteString("Main", "FontName", "a\nb=c"), IniFileError);
  EXPECT_EQ(ReadBytes(path), "[Main]\nFontName=Arial\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);  // no temporary left

  // A read-only file stays as it was, even where the folder would let a rename replace it.
  ::chmod(path.c_str(), 0444);
  try {
    ini.WriteInteger("Main", "FontSize", 9);
    ADD_FAILURE() << "no error";
  } catch (const IniFileError& error) {
    // Read-only mode gets a reason of its own rather than a system error text.
    EXPECT_EQ(std::string(error.what()), "Cannot write " + path + ": the file is read-only");
  }
  EXPECT_EQ(ReadBytes(path), "[Main]\nFontName=Arial\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
}
