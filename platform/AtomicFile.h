// The one way the program replaces a file's contents: all of the new bytes or none of them, and
// the file stays what it was.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Its text is "Cannot write <path>: <reason>".
struct FileWriteError : std::runtime_error {
  using std::runtime_error::runtime_error;
  FileWriteError(const std::string& path, const std::string& reason)
      : std::runtime_error("Cannot write " + path + ": " + reason) {}
};

// Writes bytes to path. A symbolic link stays a link (the file it points at is written). An
// existing file keeps its mode, owner, group, links and extended attributes: a new file written
// beside it is renamed over it where the new file can be all of that, and otherwise the file is
// written in place, its old bytes kept in a temporary file until the new ones are on disk. A
// read-only file and a name that is not a regular file are refused before anything is written.
// On failure the old file holds its old bytes, no temporary file is left, and FileWriteError is
// thrown (should even putting the old bytes back fail, the error names the file that keeps them).
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// Appends bytes to a file being written; a failed write throws FileWriteError.
using WriteBytes = std::function<void(std::string_view bytes)>;
// Makes a file's bytes in order through the writer it is given.
using ProduceBytes = std::function<void(const WriteBytes& write)>;
// The same for a file written in parts. An exception from produce leaves the old file as it was
// and goes to the caller.
void WriteFileAtomically(const std::string& path, const ProduceBytes& produce);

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
