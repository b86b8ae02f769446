// Replacing a file's contents all at once.
#include "AtomicFile.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "../ReadOnlyFolder.h"
#include "../TestFiles.h"

namespace {

using platform::FileWriteError;
using platform::WriteFileAtomically;

size_t EntriesIn(const std::filesystem::path& folder) {
  return size_t(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

TEST(AtomicFile, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
  ScratchDir dir;
  const std::string file = dir.File("a.txt");
  WriteFileAtomically(file, "first");
  EXPECT_EQ(ReadBytes(file), "first");
  ::chmod(file.c_str(), 0640);
  WriteFileAtomically(file, std::string("se\0cond", 7));
  EXPECT_EQ(ReadBytes(file), std::string("se\0cond", 7));
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

TEST(AtomicFile, ALinkStaysALinkAndItsTargetIsReplaced) {
  ScratchDir dir;
  WriteBytes(dir.File("real.txt"), "old");
  std::filesystem::create_symlink(dir.File("real.txt"), dir.File("link.txt"));
  WriteFileAtomically(dir.File("link.txt"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.txt")));
  EXPECT_EQ(ReadBytes(dir.File("real.txt")), "new");
}

TEST(AtomicFile, AFailureLeavesTheOldFileAndNoTemporaryFile) {
  ScratchDir dir;
  const std::string file = dir.File("keep.txt");
  WriteBytes(file, "old bytes");
  struct Case {
    const char* Name;
    std::string Path;
  } cases[] = {
      {"a folder that does not exist", dir.File("missing/keep.txt")},
      {"a folder in place of the file", dir.Path().string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    try {
      WriteFileAtomically(c.Path, "new");
      ADD_FAILURE() << "no error";
    } catch (const FileWriteError& error) {
      EXPECT_EQ(std::string(error.what()).rfind("Cannot write " + c.Path + ": ", 0), 0u) << error.what();
    }
  }
  {
    ReadOnlyFolder readOnly(dir.Path());
    EXPECT_THROW(WriteFileAtomically(file, "new"), FileWriteError);
  }
  ::chmod(file.c_str(), 0444);
  try {
    WriteFileAtomically(file, "new");
    ADD_FAILURE() << "a read-only file was replaced";
  } catch (const FileWriteError& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot write " + file + ": the file is read-only");
  }
  EXPECT_EQ(ReadBytes(file), "old bytes");
  EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

}  // namespace
