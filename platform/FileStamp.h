// File time stamps, behind a seam that tests replace.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// A file's last-write time at the file system's full resolution.
using FileTime = std::filesystem::file_time_type;
using FileTimeSource = std::function<std::optional<FileTime>(const std::string& fileName)>;

// The last-write time of a file; none when the file does not exist or cannot be examined.
std::optional<FileTime> FileTimeStamp(const std::string& fileName);

// Installs source and returns the one it replaces (an empty source means the file system).
FileTimeSource SetFileTimeSource(FileTimeSource source);

}  // namespace platform
