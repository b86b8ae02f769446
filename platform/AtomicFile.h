// The one way the program replaces a file's contents: all of the new bytes or none of them.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Its text is "Cannot write <path>: <reason>".
struct FileWriteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Writes bytes beside path and renames them over it. A symbolic link stays a link (the file it
// points at is replaced) and an existing file keeps its permissions; a read-only file is refused.
// On failure the old file is as it was, no temporary file is left, and FileWriteError is thrown.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// Appends bytes to a file being written.
using WriteBytes = std::function<void(std::string_view bytes)>;
// The same for a file written in parts: produce writes them in order. An exception from produce
// leaves the old file as it was, removes the temporary one and goes to the caller.
void WriteFileAtomically(const std::string& path, const std::function<void(const WriteBytes& write)>& produce);

// The same, for a caller that reports its own error: the failure is thrown as Error with the text.
template <class Error, class Bytes>
void WriteFileAtomicallyOrThrow(const std::string& path, const Bytes& bytes) {
  try {
    WriteFileAtomically(path, bytes);
  } catch (const FileWriteError& error) {
    throw Error(error.what());
  }
}

}  // namespace platform
