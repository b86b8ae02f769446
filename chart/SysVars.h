// The program's shared globals.
#pragma once

#include <cstdint>
#include <string>

#include "SysRecords.h"

extern TKxConfig GlobalConfig;
// The program's folder, ending in a path separator.
extern std::string AppDir;
// The largest flowchart image, in pixels.
extern int32_t MaxWidth;
extern int32_t MaxHeight;
