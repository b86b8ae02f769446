// Messages of code that knows no window: they reach the host program's message seam through the
// C hook OrvaneHostMessage when the process exports one, otherwise standard error.
#pragma once

#include <string>

extern "C" typedef void (*HostMessageHook)(const char* text);
inline constexpr const char* kHostMessageHook = "OrvaneHostMessage";

void ShowHostMessage(const std::string& text);
