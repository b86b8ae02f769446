/*
 * Builds the start-up settings record and moves the user's settings between GlobalConfig and an
 * INI file. StartupConfig supplies the defaults. LoadMainIni reads each key with that default as
 * its fallback, writing into GlobalConfig and the SysVars image limits. StoreMainIni writes back a
 * subset. Language and Scale are never read from the file, so every load resets them to their
 * start-up values.
 */
#include "Settings.h"

#include "IniFile.h"
#include "SysVars.h"

TKxConfig StartupConfig() {
  TKxConfig config;
  config.Language = 2;
  config.TabStops = 5;
  config.RightMargin = 80;
  config.BaseWidth = 60;
  config.BaseHeight = 20;
  config.SpaceVert = 20;
  config.SpaceHorz = 10;
  config.FontName = "Small Fonts";
  config.FontSize = 9;
  config.FontColor = 0;
  config.Color_Line = 128;
  // The literal has its top bit set, so it is written unsigned and converted to the signed field's
  // bit pattern.
  config.Color_Fill = int32_t(0xFF000018u);
  config.Color_IF = 65280;
  config.Color_TRY = 15780518;
  config.Color_Selected = 0xFFFF00;
  config.Scale = 1.0f;
  config.ShowDetailCode = true;
  config.DefaultChartType = 0;
  return config;
}

std::string MainIniPath() { return AppDir + "Main.ini"; }

void LoadMainIni(const std::string& iniPath) {
  const platform::IniFile ini(iniPath);
  // Every read below falls back to this record's value, so a fresh load never carries over an
  // earlier GlobalConfig value for a missing key.
  const TKxConfig start = StartupConfig();
  TKxConfig& c = GlobalConfig;
  // Each integer keeps the low bits that fit its field.
  c.Language = start.Language;
  // For example, a TabStops of 300 in the file is stored as 44 (300 − 256).
  c.TabStops = uint8_t(ini.ReadInteger("Editor", "TabStops", start.TabStops));
  c.RightMargin = uint16_t(ini.ReadInteger("Editor", "RightMargin", start.RightMargin));
  c.FontName = ini.ReadString("Main", "FontName", start.FontName);
  c.FontSize = uint8_t(ini.ReadInteger("Main", "FontSize", start.FontSize));
  c.FontColor = ini.ReadInteger("Main", "FontColor", start.FontColor);
  // The image limits are not part of the record, so their fallbacks are literals matching the
  // SysVars initial values.
  MaxWidth = ini.ReadInteger("Main", "MaxWidth", 4000);
  MaxHeight = ini.ReadInteger("Main", "MaxHeight", 8000);
  c.BaseWidth = ini.ReadInteger("Main", "BaseWidth", start.BaseWidth);
  c.BaseHeight = ini.ReadInteger("Main", "BaseHeight", start.BaseHeight);
  c.SpaceVert = ini.ReadInteger("Main", "SpaceVert", start.SpaceVert);
  c.SpaceHorz = ini.ReadInteger("Main", "SpaceHorz", start.SpaceHorz);
  c.Color_Line = ini.ReadInteger("Main", "Color_Line", start.Color_Line);
  c.Color_Fill = ini.ReadInteger("Main", "Color_Fill", start.Color_Fill);
  c.Color_IF = ini.ReadInteger("Main", "Color_IF", start.Color_IF);
  c.Color_TRY = ini.ReadInteger("Main", "Color_TRY", start.Color_TRY);
  c.Color_Selected = ini.ReadInteger("Main", "Color_Selected", start.Color_Selected);
  c.Scale = start.Scale;
  c.DefaultChartType = uint8_t(ini.ReadInteger("Main", "DefaultChartType", start.DefaultChartType));
  c.ShowDetailCode = ini.ReadBool("Main", "ShowDetailCode", start.ShowDetailCode);
}

void StoreMainIni(const std::string& iniPath) {
  platform::IniFile ini(iniPath);
  const TKxConfig& c = GlobalConfig;
  // Keys use the same sections and names the loader reads, so stored values load back unchanged.
  // Color_Fill and Color_TRY are read but not written, so the file keeps whatever it already holds
  // for them.
  ini.WriteInteger("Editor", "TabStops", c.TabStops);
  ini.WriteInteger("Editor", "RightMargin", c.RightMargin);
  ini.WriteInteger("Main", "BaseWidth", c.BaseWidth);
  ini.WriteInteger("Main", "BaseHeight", c.BaseHeight);
  ini.WriteInteger("Main", "SpaceVert", c.SpaceVert);
  ini.WriteInteger("Main", "SpaceHorz", c.SpaceHorz);
  ini.WriteInteger("Main", "Color_Line", c.Color_Line);
  ini.WriteInteger("Main", "Color_IF", c.Color_IF);
  ini.WriteInteger("Main", "Color_Selected", c.Color_Selected);
  ini.WriteString("Main", "FontName", c.FontName);
  ini.WriteInteger("Main", "FontSize", c.FontSize);
  ini.WriteInteger("Main", "FontColor", c.FontColor);
  ini.WriteInteger("Main", "DefaultChartType", c.DefaultChartType);
  ini.WriteBool("Main", "ShowDetailCode", c.ShowDetailCode);
}
