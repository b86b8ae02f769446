/*
 * Reads a whole document only when its name refers to a regular file, turning each failure into a
 * FileReadError. The error's reason is either the system error text or the kind of file found. The
 * type is checked by stat before opening and again by fstat on the opened descriptor. The open is
 * non-blocking, so a pipe swapped in between cannot stall it.
 */
#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "FileDescriptor.h"

namespace platform {
namespace {

const char* KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISDIR(mode)) return "a folder";
  return "something else";
}

}  // namespace

std::string NotRegularFileReason(mode_t mode) {
  if (S_ISREG(mode)) return "";
  return std::string("it is ") + KindOf(mode) + ", not a regular file";
}

std::string ReadRegularFile(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) throw FileReadError(path, ErrnoText());
  if (!S_ISREG(info.st_mode)) throw FileReadError(path, NotRegularFileReason(info.st_mode));
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.IsOpen()) throw FileReadError(path, ErrnoText());
  // The name may have been given to something else since it was examined.
  if (::fstat(file.Get(), &info) != 0) throw FileReadError(path, ErrnoText());
  if (!S_ISREG(info.st_mode)) throw FileReadError(path, NotRegularFileReason(info.st_mode));
  // The buffer starts at the size fstat reported, for example 1000 bytes; the loop still reads
  // until read returns 0.
  std::string bytes(size_t(info.st_size), '\0');
  size_t done = 0;
  for (;;) {
    if (done == bytes.size()) bytes.resize(bytes.size() + (size_t(1) << 16));  // it may have grown
    const ssize_t count = ::read(file.Get(), bytes.data() + done, bytes.size() - done);
    // An interrupted read is retried from the same position.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw FileReadError(path, ErrnoText());
    if (count == 0) break;
    done += size_t(count);
  }
  // Drops the unused tail left by the last 65536-byte growth step.
  bytes.resize(done);
  return bytes;
}

}  // namespace platform
