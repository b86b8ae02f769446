/*
 * Checks that FileTimeStamp gives no value for a missing file and the exact write time otherwise.
 * It also checks that SetFileTimeSource swaps in another source and returns the one it replaced.
 */
#include "FileStamp.h"

#include <gtest/gtest.h>

#include <chrono>

#include "../TestFiles.h"

using namespace platform;

TEST(FileStamp, MissingFileHasNoStampAndAWriteIsSeenAtFullResolution) {
  namespace fs = std::filesystem;
  ScratchDir dir;
  const fs::path file = dir.File("stamped.txt");
  EXPECT_FALSE(FileTimeStamp(dir.File("missing.txt")).has_value());
  WriteBytes(file, "");
  // A write time set by hand lets the stamp be compared by equality.
  const FileTime base = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(file, base);
  ASSERT_EQ(FileTimeStamp(file.string()), base);
  // A change well inside the old two-second granularity still tells the stamps apart.
  fs::last_write_time(file, base + std::chrono::milliseconds(3));
  EXPECT_NE(FileTimeStamp(file.string()), base);
}

TEST(FileStamp, AnInstalledSourceReplacesTheFileSystemUntilRemoved) {
  const FileTime fixed{std::chrono::seconds(42)};
  // The returned source is the one that the later call puts back.
  FileTimeSource previous = SetFileTimeSource([&](const std::string&) { return std::optional(fixed); });
  EXPECT_EQ(FileTimeStamp("/no/such/file"), fixed);
  SetFileTimeSource(previous);
  EXPECT_FALSE(FileTimeStamp("/no/such/file").has_value());
}
