#include "CommandGuard.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "FileStamp.h"
#include "MessageSeam.h"

using namespace platform;

TEST(CommandGuard, AnErrorEndsTheCommandAndShowsItsOwnText) {
  MessageRecorder recorder;
  bool after = false;
  EXPECT_FALSE(RunGuarded([&] {
    throw std::runtime_error("Cannot save /tmp/x.php: Permission denied");
    after = true;
  }));
  EXPECT_FALSE(after);
  EXPECT_EQ(recorder.Texts(), (std::vector<std::string>{"Cannot save /tmp/x.php: Permission denied"}));
  EXPECT_TRUE(RunGuarded([] {}));
  EXPECT_EQ(recorder.Requests().size(), 1u);
}

TEST(FileStamp, MissingFileHasNoStampAndAWriteIsSeenAtFullResolution) {
  namespace fs = std::filesystem;
  const fs::path file = fs::temp_directory_path() / "orvane_file_stamp_test.txt";
  EXPECT_FALSE(FileTimeStamp((file.string() + ".missing")).has_value());
  { std::FILE* f = std::fopen(file.c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
  const FileTime base = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(file, base);
  ASSERT_EQ(FileTimeStamp(file.string()), base);
  // A change well inside the old two-second granularity still tells the stamps apart.
  fs::last_write_time(file, base + std::chrono::milliseconds(3));
  EXPECT_NE(FileTimeStamp(file.string()), base);
  fs::remove(file);
}

TEST(FileStamp, AnInstalledSourceReplacesTheFileSystemUntilRemoved) {
  const FileTime fixed{std::chrono::seconds(42)};
  FileTimeSource previous = SetFileTimeSource([&](const std::string&) { return std::optional(fixed); });
  EXPECT_EQ(FileTimeStamp("/no/such/file"), fixed);
  SetFileTimeSource(previous);
  EXPECT_FALSE(FileTimeStamp("/no/such/file").has_value());
}
