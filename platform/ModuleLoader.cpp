/*
 * Wraps dlopen, dlsym and dlclose so the handle lives as long as the object. A failed load keeps
 * dlerror's text, or a fallback naming the path.
 */
#include "ModuleLoader.h"

#include <dlfcn.h>

namespace platform {

LoadedModule::LoadedModule(const std::string& path) {
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* reason = dlerror();
    error_ = reason ? reason : "cannot load " + path;
  }
}

LoadedModule::~LoadedModule() {
  if (handle_) dlclose(handle_);
}

void* LoadedModule::Entry(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }

}  // namespace platform
