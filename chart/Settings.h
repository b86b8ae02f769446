// Loading the settings record and the image limits from Main.ini, and storing the user's settings.
#pragma once

#include <string>

#include "SysRecords.h"

// The settings a missing Main.ini gives: the record's start-up values.
TKxConfig StartupConfig();

// AppDir followed by "Main.ini".
std::string MainIniPath();

// Fills GlobalConfig, MaxWidth and MaxHeight from the file at iniPath. Never fails: a missing file
// or key, or a value that is not a number, gives that key's start-up value; integers are cut to
// their field's width.
void LoadMainIni(const std::string& iniPath);

// Writes the user's settings of GlobalConfig (all but Color_Fill, Color_TRY and the image limits)
// to the file at iniPath, keeping its other lines. Throws platform::IniFileError when it cannot.
void StoreMainIni(const std::string& iniPath);
