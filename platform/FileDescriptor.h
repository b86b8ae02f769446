// An open file descriptor, temporary files, and the whole-buffer writes and copies the file writers
// share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "AtomicFile.h"

namespace platform {

// Owns a descriptor and closes it when it goes; -1 is none.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;

  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  // Closes now; false with errno set when the close reports an error (a write it failed).
  bool Close();

 private:
  int fd_;
};

// A new, empty, private file (mode 0600) and its name.
struct TemporaryFile {
  FileDescriptor File;
  std::string Name;
};

// Creates one named prefix, a full stop and six random characters; none, with errno set, when its
// folder refuses it.
std::optional<TemporaryFile> CreateTemporaryFile(const std::string& prefix);

// The text of the current errno.
std::string ErrnoText();

// Writes all of bytes at the descriptor's position; false with errno set on failure.
bool WriteAll(int fd, std::string_view bytes);

// Replaces the contents of to with those of from, both from their first byte, in bounded pieces
// whatever the size; false with errno set on failure.
bool CopyContents(int from, int to);

// Runs produce into fd and syncs what it wrote; a failed write ends produce with FileWriteError
// naming path.
void WriteAndSync(int fd, const std::string& path, const ProduceBytes& produce);

}  // namespace platform
