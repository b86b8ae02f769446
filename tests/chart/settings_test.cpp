/*
 * Checks loading and storing of the main INI file into GlobalConfig and the MaxWidth and MaxHeight
 * limits. The fixture scrambles these globals before each test and restores them afterwards. Each
 * load case pairs file contents with an edit that turns the start-up values into the expected
 * ones. Results are compared as Describe text, so a wrong field shows by name.
 */
#include "Settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "../TestFiles.h"
#include "IniFile.h"
#include "SysVars.h"

namespace {

// Prints every configuration field and both limits as key=value pairs, which makes a mismatch
// readable in the failure message. The small fields go through int so they print as numbers.
std::string Describe(const TKxConfig& c, int32_t maxWidth, int32_t maxHeight) {
  std::ostringstream out;
  out << "Language=" << int(c.Language) << " TabStops=" << int(c.TabStops) << " RightMargin=" << c.RightMargin
      << " BaseWidth=" << c.BaseWidth << " BaseHeight=" << c.BaseHeight << " SpaceVert=" << c.SpaceVert
      << " SpaceHorz=" << c.SpaceHorz << " FontName='" << c.FontName << "' FontSize=" << int(c.FontSize)
      << " FontColor=" << c.FontColor << " Color_Line=" << c.Color_Line << " Color_Fill=" << c.Color_Fill
      << " Color_IF=" << c.Color_IF << " Color_TRY=" << c.Color_TRY << " Color_Selected=" << c.Color_Selected
      << " Scale=" << c.Scale << " ShowDetailCode=" << c.ShowDetailCode
      << " DefaultChartType=" << int(c.DefaultChartType) << " MaxWidth=" << maxWidth << " MaxHeight=" << maxHeight;
  return out.str();
}

// Keeps the globals of the program as they were before the test.
class Settings : public ::testing::Test {
 protected:
  // Scrambling before every test makes a load that skips a field leave a visible stale value.
  void SetUp() override { Scramble(); }
  // Restores the values that the member initialisers saved when the fixture was constructed,
  // before SetUp ran.
  void TearDown() override {
    GlobalConfig = savedConfig_;
    MaxWidth = savedWidth_;
    MaxHeight = savedHeight_;
  }
  // Values no load would give, so a field the load forgets shows.
  static void Scramble() {
    // Scale 7.5 and ShowDetailCode false differ from the start-up values of 1 and true, so neither
    // can pass by chance.
    GlobalConfig = TKxConfig{77, 77, 77, 77, 77, 77, 77, "stale", 77, 77, 77, 77, 77, 77, 77, 7.5f, false, 77};
    MaxWidth = MaxHeight = 77;
  }

  // iniPath is declared after dir, so it is initialised from the directory that already exists.
  ScratchDir dir;
  const std::string iniPath = dir.File("Main.ini");

 private:
  // Member initialisers run before SetUp, so these hold the program's real globals rather than the
  // scrambled ones.
  TKxConfig savedConfig_ = GlobalConfig;
  int32_t savedWidth_ = MaxWidth, savedHeight_ = MaxHeight;
};

// Change edits a copy of the start-up configuration into the expected result. The limits default
// to the start-up 4000 and 8000.
struct LoadCase {
  const char* Name;
  const char* Ini;  // null: no file
  std::function<void(TKxConfig&)> Change;
  int32_t MaxWidth = 4000, MaxHeight = 8000;
};

// Colours are accepted as decimal, $hex or 0x hex, and $FF00000F reads as the signed -16777201.
// ShowDetailCode values of 2 or yes leave the default in place. Over-wide numbers keep only their
// low bits: TabStops 300 becomes 44, RightMargin 70000 becomes 4464 (70000 minus 65536), and 256
// becomes 0. Values that are not numbers are ignored. Section and key names match in any case and
// blanks around "=" are dropped, so maxheight=$2000 gives 8192. Keys in the wrong section,
// Language and Scale are never read.
const LoadCase LoadCases[] = {
    {"no file", nullptr, [](TKxConfig&) {}},
    {"empty file", "", [](TKxConfig&) {}},
    {"every key",
     "[Editor]\nTabStops=2\nRightMargin=120\n"
     "[Main]\nFontName=Verdana\nFontSize=11\nFontColor=255\nMaxWidth=3000\nMaxHeight=6000\nBaseWidth=70\n"
     "BaseHeight=25\nSpaceVert=15\nSpaceHorz=12\nColor_Line=0\nColor_Fill=16777215\nColor_IF=65535\n"
     "Color_TRY=12632256\nColor_Selected=16711680\nDefaultChartType=1\nShowDetailCode=0\n",
     [](TKxConfig& c) {
       // MaxWidth and MaxHeight are not in TKxConfig, so this case gives its expected 3000 and
       // 6000 as the case's own fields.
       c.TabStops = 2, c.RightMargin = 120, c.FontName = "Verdana", c.FontSize = 11, c.FontColor = 255;
       c.BaseWidth = 70, c.BaseHeight = 25, c.SpaceVert = 15, c.SpaceHorz = 12, c.Color_Line = 0;
       c.Color_Fill = 16777215, c.Color_IF = 65535, c.Color_TRY = 12632256, c.Color_Selected = 16711680;
       c.DefaultChartType = 1, c.ShowDetailCode = false;
     },
     3000, 6000},
    {"hexadecimal colours",
     "[Main]\nFontColor=$0000FF\nColor_Line=0x0000FF\nColor_IF=$FF00000F\nColor_Selected=-16777192\n",
     [](TKxConfig& c) { c.FontColor = 255, c.Color_Line = 255, c.Color_IF = -16777201, c.Color_Selected = -16777192; }},
    {"boolean 0", "[Main]\nShowDetailCode=0\n", [](TKxConfig& c) { c.ShowDetailCode = false; }},
    {"boolean 2", "[Main]\nShowDetailCode=2\n", [](TKxConfig&) {}},
    {"boolean yes", "[Main]\nShowDetailCode=yes\n", [](TKxConfig&) {}},
    {"empty font name", "[Main]\nFontName=\n", [](TKxConfig& c) { c.FontName = ""; }},
    {"widths cut", "[Editor]\nTabStops=300\nRightMargin=70000\n[Main]\nFontSize=256\nDefaultChartType=256\n",
     [](TKxConfig& c) { c.TabStops = 44, c.RightMargin = 4464, c.FontSize = 0, c.DefaultChartType = 0; }},
    {"values that are not numbers", "[Main]\nBaseWidth=wide\nFontSize=9.5\nMaxWidth=\nColor_IF=$GG\n",
     [](TKxConfig&) {}},
    {"sections and keys in any case", "[EDITOR]\ntabstops=8\n[main]\nFONTNAME = Arial\nmaxheight=$2000\n",
     [](TKxConfig& c) { c.TabStops = 8, c.FontName = "Arial"; }, 4000, 8192},
    {"keys in the wrong section", "[Main]\nTabStops=8\n[Editor]\nFontName=Arial\n", [](TKxConfig&) {}},
    {"language and scale are not read", "[Main]\nLanguage=3\nScale=2\n", [](TKxConfig&) {}},
};

}  // namespace

// Every case scrambles again, so no value can carry over from the case before it. A null Ini
// removes the file so that the load finds none.
TEST_F(Settings, LoadCases) {
  for (const LoadCase& c : LoadCases) {
    SCOPED_TRACE(c.Name);
    Scramble();
    if (c.Ini)
      WriteBytes(iniPath, c.Ini);
    else
      std::filesystem::remove(iniPath);
    LoadMainIni(iniPath);
    TKxConfig expected = StartupConfig();
    c.Change(expected);
    EXPECT_EQ(Describe(GlobalConfig, MaxWidth, MaxHeight), Describe(expected, c.MaxWidth, c.MaxHeight));
  }
}

// Nothing has been written to the scratch directory, so this load finds no file and must leave
// exactly these start-up values.
TEST_F(Settings, StartupValues) {
  LoadMainIni(iniPath);
  EXPECT_EQ(Describe(GlobalConfig, MaxWidth, MaxHeight),
            "Language=2 TabStops=5 RightMargin=80 BaseWidth=60 BaseHeight=20 SpaceVert=20 SpaceHorz=10 "
            "FontName='Small Fonts' FontSize=9 FontColor=0 Color_Line=128 Color_Fill=-16777192 Color_IF=65280 "
            "Color_TRY=15780518 Color_Selected=16776960 Scale=1 ShowDetailCode=1 DefaultChartType=0 "
            "MaxWidth=4000 MaxHeight=8000");
}

// Storing rewrites known keys in place and keeps comments, blank lines, the foreign key Theme, the
// foreign section Recent and the CRLF endings. Missing keys are appended at the end of their
// section, before its blank line. MaxWidth, MaxHeight, Color_Fill, Color_TRY, Language and Scale
// are not written, so MaxWidth=5000 and Color_Fill=$FF stay as they were.
TEST_F(Settings, StoreThenLoadKeepsForeignLines) {
  WriteBytes(iniPath,
             "; Orvane settings\r\n"
             "[Editor]\r\n"
             "RightMargin=80\r\n"
             "Theme=dark\r\n"
             "\r\n"
             "[Main]\r\n"
             "MaxWidth=5000\r\n"
             "Color_Fill=$FF\r\n"
             "; colours below\r\n"
             "Color_Line=128\r\n"
             "\r\n"
             "[Recent]\r\n"
             "File1=/home/a.php\r\n");
  LoadMainIni(iniPath);
  // Every field is changed, including those the store does not write, so that the reload shows
  // where each value came from.
  GlobalConfig.TabStops = 3, GlobalConfig.RightMargin = 100, GlobalConfig.FontName = "DejaVu Sans";
  GlobalConfig.FontSize = 12, GlobalConfig.FontColor = 255, GlobalConfig.BaseWidth = 90;
  GlobalConfig.BaseHeight = 30, GlobalConfig.SpaceVert = 5, GlobalConfig.SpaceHorz = 6;
  GlobalConfig.Color_Line = -16777192, GlobalConfig.Color_IF = 0, GlobalConfig.Color_Selected = 16711680;
  GlobalConfig.DefaultChartType = 1, GlobalConfig.ShowDetailCode = false;
  GlobalConfig.Color_Fill = 1, GlobalConfig.Color_TRY = 2, GlobalConfig.Language = 3, GlobalConfig.Scale = 1.5625f;
  MaxWidth = 1, MaxHeight = 2;
  StoreMainIni(iniPath);

  EXPECT_EQ(ReadBytes(iniPath),
            "; Orvane settings\r\n"
            "[Editor]\r\n"
            "RightMargin=100\r\n"
            "Theme=dark\r\n"
            "TabStops=3\r\n"
            "\r\n"
            "[Main]\r\n"
            "MaxWidth=5000\r\n"
            "Color_Fill=$FF\r\n"
            "; colours below\r\n"
            "Color_Line=-16777192\r\n"
            "BaseWidth=90\r\n"
            "BaseHeight=30\r\n"
            "SpaceVert=5\r\n"
            "SpaceHorz=6\r\n"
            "Color_IF=0\r\n"
            "Color_Selected=16711680\r\n"
            "FontName=DejaVu Sans\r\n"
            "FontSize=12\r\n"
            "FontColor=255\r\n"
            "DefaultChartType=1\r\n"
            "ShowDetailCode=0\r\n"
            "\r\n"
            "[Recent]\r\n"
            "File1=/home/a.php\r\n");

  // After the reload, fields that are not stored come back from the file or from start-up:
  // Color_Fill 255 from $FF, Color_TRY, Language 2 and Scale 1 from start-up, MaxWidth 5000 from
  // the file and MaxHeight 8000 from start-up.
  TKxConfig expected = GlobalConfig;
  expected.Color_Fill = 255, expected.Color_TRY = 15780518, expected.Language = 2, expected.Scale = 1.0f;
  Scramble();
  LoadMainIni(iniPath);
  EXPECT_EQ(Describe(GlobalConfig, MaxWidth, MaxHeight), Describe(expected, 5000, 8000));
}

// With no file present, storing creates one with LF endings, holding the Editor keys, a blank line
// and then the Main keys. A path inside a missing directory throws IniFileError.
TEST_F(Settings, StoreCreatesTheFileOrSaysWhyNot) {
  LoadMainIni(iniPath);
  StoreMainIni(iniPath);
  EXPECT_EQ(ReadBytes(iniPath),
            "[Editor]\nTabStops=5\nRightMargin=80\n\n[Main]\nBaseWidth=60\nBaseHeight=20\nSpaceVert=20\n"
            "SpaceHorz=10\nColor_Line=128\nColor_IF=65280\nColor_Selected=16776960\nFontName=Small Fonts\n"
            "FontSize=9\nFontColor=0\nDefaultChartType=0\nShowDetailCode=1\n");
  EXPECT_THROW(StoreMainIni(dir.File("gone/Main.ini")), platform::IniFileError);
}
