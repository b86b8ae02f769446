#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace platform {
namespace {

constexpr off_t kWriteBackBytes = 64 << 20;

std::string ErrnoText() { return std::strerror(errno); }

// The file that really gets replaced: a symbolic link's final target.
std::string ReplacedFile(const std::string& path) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  std::error_code ec;
  std::string target = std::filesystem::weakly_canonical(path, ec).string();
  if (ec) throw FileWriteError("Cannot write " + path + ": " + ec.message());
  return target;
}

}  // namespace

void WriteFileAtomically(const std::string& path, const std::function<void(const WriteBytes& write)>& produce) {
  const std::string target = ReplacedFile(path);
  // Replacing the file by a rename would get past its read-only mode.
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && ((old.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0))
    throw FileWriteError("Cannot write " + path + ": the file is read-only");
  std::string temp = target + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) throw FileWriteError("Cannot write " + path + ": " + ErrnoText());
  const mode_t mode = exists ? old.st_mode & 07777 : 0644;
  bool written = ::fchmod(fd, mode) == 0;
  std::string error = written ? "" : ErrnoText();
  off_t total = 0, writtenBack = 0;
  const WriteBytes write = [&](std::string_view bytes) {
    for (size_t done = 0; written && done < bytes.size();) {
      const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
      written = count > 0;
      if (written)
        done += size_t(count);
      else
        error = ErrnoText();
    }
    total += off_t(bytes.size());
    // A large file goes to the disk while the rest is made, so the final sync has little left;
    // only a hint: fsync below reports any error.
    if (total - writtenBack >= kWriteBackBytes) {
      ::sync_file_range(fd, writtenBack, total - writtenBack, SYNC_FILE_RANGE_WRITE);
      writtenBack = total;
    }
  };
  try {
    produce(write);
  } catch (...) {
    ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
  if (error.empty() && ::fsync(fd) != 0) error = ErrnoText();
  if (::close(fd) != 0 && error.empty()) error = ErrnoText();
  if (error.empty() && ::rename(temp.c_str(), target.c_str()) != 0) error = ErrnoText();
  if (!error.empty()) {
    ::unlink(temp.c_str());
    throw FileWriteError("Cannot write " + path + ": " + error);
  }
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  WriteFileAtomically(path, [bytes](const WriteBytes& write) { write(bytes); });
}

}  // namespace platform
