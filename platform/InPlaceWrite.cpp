#include "InPlaceWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <optional>

#include "FileDescriptor.h"
#include "RegularFile.h"

namespace platform {
namespace {

// A private file (mode 0600) for the old bytes: beside target, or in the system's temporary folder
// when target's folder refuses one; none, with errno set, when neither takes it.
std::optional<TemporaryFile> CreateKeeper(const std::string& target) {
  if (std::optional<TemporaryFile> beside = CreateTemporaryFile(target)) return beside;
  const int besideError = errno;
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
  if (ec) {
    errno = besideError;
    return std::nullopt;
  }
  return CreateTemporaryFile((folder / std::filesystem::path(target).filename()).string());
}

// The text of a failure as a FileWriteError for path says it.
std::string WriteErrorText(const std::string& path, const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const FileWriteError& error) {
    return error.what();
  } catch (const std::exception& error) {
    return FileWriteError(path, error.what()).what();
  } catch (...) {
    return FileWriteError(path, "Unknown error").what();
  }
}

// Puts the old bytes and time stamps back into file.
bool PutBack(const TemporaryFile& kept, int file, const struct stat& old) {
  const struct timespec times[2] = {old.st_atim, old.st_mtim};
  return CopyContents(kept.File.Get(), file) && ::futimens(file, times) == 0 && ::fsync(file) == 0;
}

}  // namespace

void WriteInPlace(const std::string& path, const std::string& target, const struct stat& old,
                  const ProduceBytes& produce) {
  FileDescriptor file(::open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.IsOpen()) throw FileWriteError(path, ErrnoText());
  // The name may have been given to something else since it was examined.
  struct stat opened {};
  if (::fstat(file.Get(), &opened) != 0) throw FileWriteError(path, ErrnoText());
  if (!S_ISREG(opened.st_mode)) throw FileWriteError(path, NotRegularFileReason(opened.st_mode));

  std::optional<TemporaryFile> kept = CreateKeeper(target);
  if (!kept) throw FileWriteError(path, "no place to keep its old bytes: " + ErrnoText());
  if (!CopyContents(file.Get(), kept->File.Get()) || ::fsync(kept->File.Get()) != 0) {
    const std::string reason = "its old bytes cannot be kept in " + kept->Name + ": " + ErrnoText();
    ::unlink(kept->Name.c_str());
    throw FileWriteError(path, reason);
  }
  try {
    if (::lseek(file.Get(), 0, SEEK_SET) != 0 || ::ftruncate(file.Get(), 0) != 0)
      throw FileWriteError(path, ErrnoText());
    WriteAndSync(file.Get(), path, produce);
    if (!file.Close()) throw FileWriteError(path, ErrnoText());
  } catch (...) {
    const std::exception_ptr failure = std::current_exception();
    if (!file.IsOpen() || !PutBack(*kept, file.Get(), old))
      throw FileWriteError(WriteErrorText(path, failure) + "; its old bytes are kept in " + kept->Name);
    ::unlink(kept->Name.c_str());
    std::rethrow_exception(failure);
  }
  ::unlink(kept->Name.c_str());
}

}  // namespace platform
