// Documents are regular files: a name that is a named pipe, a device, a socket or a folder is
// refused before a byte is read or written (opening a pipe would wait for a writer).
#pragma once

#include <sys/types.h>

#include <stdexcept>
#include <string>

namespace platform {

// Its text is "Cannot read <path>: <reason>".
struct FileReadError : std::runtime_error {
  FileReadError(const std::string& path, const std::string& reason)
      : std::runtime_error("Cannot read " + path + ": " + reason) {}
};

// Why a file of this mode is no document, as "it is a named pipe, not a regular file"; empty for a
// regular file.
std::string NotRegularFileReason(mode_t mode);

// The whole contents of a regular file, opened without waiting on a pipe that replaced it.
std::string ReadRegularFile(const std::string& path);

}  // namespace platform
