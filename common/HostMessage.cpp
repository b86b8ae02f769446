/*
 * Hands text to the process's exported message hook if dlsym finds one, and otherwise writes it to
 * standard error.
 */
#include "HostMessage.h"

#include <dlfcn.h>

#include <cstdio>

void ShowHostMessage(const std::string& text) {
  if (auto hook = reinterpret_cast<HostMessageHook>(dlsym(RTLD_DEFAULT, kHostMessageHook))) {
    hook(text.c_str());
    return;
  }
  std::fprintf(stderr, "%s\n", text.c_str());
}
