/*
 * Holds the low-level pieces the file writers share: a descriptor that closes itself on
 * destruction or move-assignment, mkostemp temporary files, a write loop that retries until the
 * whole buffer is out, a copy that replaces one file's contents with another's, and a
 * produce-then-fsync writer.
 */
#include "FileDescriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace platform {
namespace {

constexpr off_t kWriteBackBytes = 64 << 20;

}  // namespace

FileDescriptor::~FileDescriptor() { Close(); }

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  // Without this check, self-assignment would close the descriptor and then copy the -1 that Close
  // left behind.
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

bool FileDescriptor::Close() {
  if (fd_ < 0) return true;
  // fd_ is cleared before close, so a failed close is never tried a second time on the same
  // number.
  const int fd = fd_;
  fd_ = -1;
  return ::close(fd) == 0;
}

std::optional<TemporaryFile> CreateTemporaryFile(const std::string& prefix) {
  std::string name = prefix + ".XXXXXX";
  // O_CLOEXEC keeps programs the process starts from inheriting the temporary file.
  FileDescriptor file(::mkostemp(name.data(), O_CLOEXEC));
  if (!file.IsOpen()) return std::nullopt;
  return TemporaryFile{std::move(file), std::move(name)};
}

std::string ErrnoText() { return std::strerror(errno); }

bool WriteAll(int fd, std::string_view bytes) {
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
    // An interrupted write is retried; a write of zero bytes counts as EIO, so errno always says
    // why.
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      if (count == 0) errno = EIO;
      return false;
    }
    done += size_t(count);
  }
  return true;
}

bool CopyContents(int from, int to) {
  // Both files are rewound and the target emptied first, so bytes past the new end cannot survive.
  if (::lseek(from, 0, SEEK_SET) != 0 || ::lseek(to, 0, SEEK_SET) != 0 || ::ftruncate(to, 0) != 0) return false;
  std::vector<char> piece(size_t(1) << 20);
  for (;;) {
    const ssize_t count = ::read(from, piece.data(), piece.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    if (count == 0) return true;
    if (!WriteAll(to, std::string_view(piece.data(), size_t(count)))) return false;
  }
}

void WriteAndSync(int fd, const std::string& path, const ProduceBytes& produce) {
  off_t total = 0, writtenBack = 0;
  produce([&](std::string_view bytes) {
    // The throw leaves produce mid-way, so fsync runs only after all bytes were written.
    if (!WriteAll(fd, bytes)) throw FileWriteError(path, ErrnoText());
    total += off_t(bytes.size());
    // A large file goes to the disk while the rest is made, so the final sync has little left;
    // only a hint: fsync below reports any error.
    if (total - writtenBack >= kWriteBackBytes) {
      ::sync_file_range(fd, writtenBack, total - writtenBack, SYNC_FILE_RANGE_WRITE);
      writtenBack = total;
    }
  });
  if (::fsync(fd) != 0) throw FileWriteError(path, ErrnoText());
}

}  // namespace platform
