/*
 * Storage for the shared globals; the image limits start at LoadMainIni's fallbacks.
 */
#include "SysVars.h"

TKxConfig GlobalConfig;
std::string AppDir;
int32_t MaxWidth = 4000;
int32_t MaxHeight = 8000;
