/*
 * Answers last-write time queries from an installed source when there is one, otherwise from
 * std::filesystem. The source lives in a function-local static that SetFileTimeSource swaps.
 */
#include "FileStamp.h"

#include <system_error>
#include <utility>

namespace platform {
namespace {

FileTimeSource& CurrentSource() {
  static FileTimeSource source;
  return source;
}

}  // namespace

std::optional<FileTime> FileTimeStamp(const std::string& fileName) {
  if (CurrentSource()) return CurrentSource()(fileName);
  std::error_code error;
  // The error_code overload reports failure instead of throwing, so a file that is missing or
  // cannot be examined gives nullopt.
  FileTime time = std::filesystem::last_write_time(std::filesystem::path(fileName), error);
  if (error) return std::nullopt;
  return time;
}

FileTimeSource SetFileTimeSource(FileTimeSource source) { return std::exchange(CurrentSource(), std::move(source)); }

}  // namespace platform
