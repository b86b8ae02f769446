// Loading a shared library by its full path for one call, and finding its entries by name.
#pragma once

#include <string>

namespace platform {

enum class ModuleStatus { Loaded, CannotLoad };

class LoadedModule {
 public:
  // Loads the library at path; Status() tells whether it loaded, Error() why not.
  explicit LoadedModule(const std::string& path);
  ~LoadedModule();  // unloads
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;

  ModuleStatus Status() const { return handle_ ? ModuleStatus::Loaded : ModuleStatus::CannotLoad; }
  const std::string& Error() const { return error_; }
  // The entry's address, or null when the module has no such entry (or did not load).
  void* Entry(const char* name) const;

  template <typename Proc>
  Proc EntryAs(const char* name) const {
    return reinterpret_cast<Proc>(Entry(name));
  }

 private:
  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace platform
