#include "AtomicFile.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "FileDescriptor.h"
#include "InPlaceWrite.h"
#include "RegularFile.h"

namespace platform {
namespace {

constexpr mode_t kNewFileMode = 0644;

// The file that really gets written: a symbolic link's final target.
std::string WrittenFile(const std::string& path) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  std::error_code ec;
  std::string target = std::filesystem::weakly_canonical(path, ec).string();
  if (ec) throw FileWriteError(path, ec.message());
  return target;
}

// Whether a rename may put a new file in old's place without cutting a link or dropping extended
// attributes (ACLs among them) that a new file would not carry.
bool MayReplace(const std::string& target, const struct stat& old) {
  if (old.st_nlink != 1 || ::listxattr(target.c_str(), nullptr, 0) > 0) return false;
  // In a sticky folder only the file's owner, the folder's owner or root may rename over it.
  struct stat folder {};
  const std::string parent = std::filesystem::path(target).parent_path().string();
  if (::stat(parent.empty() ? "." : parent.c_str(), &folder) != 0) return false;
  const uid_t user = ::geteuid();
  return !(folder.st_mode & S_ISVTX) || user == 0 || user == old.st_uid || user == folder.st_uid;
}

// Gives the replacement old's owner, group and mode; false when it cannot take all of them.
bool TakeOver(int fd, const struct stat& old) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return false;
  if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0) return false;
  // Mode last: a change of owner clears the set-user and set-group bits.
  if (::fchmod(fd, old.st_mode & 07777) != 0 || ::fstat(fd, &now) != 0) return false;
  return now.st_uid == old.st_uid && now.st_gid == old.st_gid && (now.st_mode & 07777) == (old.st_mode & 07777);
}

// Fills the replacement and renames it over target; on failure it is removed.
void Replace(const std::string& path, const std::string& target, TemporaryFile replacement,
             const ProduceBytes& produce) {
  try {
    WriteAndSync(replacement.File.Get(), path, produce);
    if (!replacement.File.Close() || ::rename(replacement.Name.c_str(), target.c_str()) != 0)
      throw FileWriteError(path, ErrnoText());
  } catch (...) {
    ::unlink(replacement.Name.c_str());
    throw;
  }
}

}  // namespace

void WriteFileAtomically(const std::string& path, const ProduceBytes& produce) {
  const std::string target = WrittenFile(path);
  struct stat old {};
  if (::stat(target.c_str(), &old) != 0) {
    if (errno != ENOENT) throw FileWriteError(path, ErrnoText());
    std::optional<TemporaryFile> created = CreateTemporaryFile(target);
    if (!created || ::fchmod(created->File.Get(), kNewFileMode) != 0) {
      const std::string reason = ErrnoText();
      if (created) ::unlink(created->Name.c_str());
      throw FileWriteError(path, reason);
    }
    return Replace(path, target, std::move(*created), produce);
  }
  if (!S_ISREG(old.st_mode)) throw FileWriteError(path, NotRegularFileReason(old.st_mode));
  // Neither a rename nor root's write permission may get past a read-only mode.
  if ((old.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
    throw FileWriteError(path, "the file is read-only");
  if (MayReplace(target, old)) {
    if (std::optional<TemporaryFile> replacement = CreateTemporaryFile(target)) {
      if (TakeOver(replacement->File.Get(), old)) return Replace(path, target, std::move(*replacement), produce);
      ::unlink(replacement->Name.c_str());
    }
  }
  WriteInPlace(path, target, old, produce);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  WriteFileAtomically(path, [bytes](const WriteBytes& write) { write(bytes); });
}

}  // namespace platform
