// Replacing a file's contents all at once, keeping what the file is.
#include "AtomicFile.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "../ChildProcess.h"
#include "../ReadOnlyFolder.h"
#include "../SpecialFiles.h"
#include "../TestFiles.h"

namespace {

namespace fs = std::filesystem;
using platform::FileWriteError;
using platform::WriteFileAtomically;

// Counts every entry of folder; tests compare it with the names they made to prove a write left no
// temporary file behind.
size_t EntriesIn(const fs::path& folder) {
  return size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// lstat does not follow a final link, so a link is examined as itself, and a failure throws
// instead of returning zeros.
struct stat StatOf(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) throw std::runtime_error("cannot examine " + path);
  return info;
}

// The error text of writing bytes to path; empty when it was written.
std::string WriteError(const std::string& path, std::string_view bytes) {
  // Only FileWriteError becomes text; any other exception leaves the test.
  try {
    WriteFileAtomically(path, bytes);
    return "";
  } catch (const FileWriteError& error) {
    return error.what();
  }
}

// In a child: no file may grow past bytes; a write past them fails instead of ending the process.
void LimitFileSize(rlim_t bytes) {
  ::signal(SIGXFSZ, SIG_IGN);
  // The soft and hard limits are equal, so the child cannot raise them again, and with SIGXFSZ
  // ignored a write past the limit fails with EFBIG, reported as "File too large".
  const rlimit limit{bytes, bytes};
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

// A scratch folder for the file, and the system's temporary folder pointed at a second one, so a
// test sees every file a write leaves behind.
class AtomicFileTest : public ::testing::Test {
 protected:
  // dir_ and temp_ exist before SetUp runs; TMPDIR points at temp_ so temporary files land where
  // EntriesIn can count them.
  void SetUp() override {
    if (const char* old = std::getenv("TMPDIR")) oldTemp_ = old;
    ::setenv("TMPDIR", temp_.Path().c_str(), 1);
  }
  // Puts back the old TMPDIR, or unsets it when there was none, so later tests see the environment
  // as it was.
  void TearDown() override {
    if (oldTemp_)
      ::setenv("TMPDIR", oldTemp_->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }

  ScratchDir dir_;
  ScratchDir temp_;

 private:
  // Empty when TMPDIR was unset before the test.
  std::optional<std::string> oldTemp_;
};

TEST_F(AtomicFileTest, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
  const std::string file = dir_.File("a.txt");
  WriteFileAtomically(file, "first");
  EXPECT_EQ(ReadBytes(file), "first");
  ::chmod(file.c_str(), 0640);
  // Seven bytes with a NUL inside, so the whole length must be written and not just the text
  // before the NUL.
  WriteFileAtomically(file, std::string("se\0cond", 7));
  EXPECT_EQ(ReadBytes(file), std::string("se\0cond", 7));
  EXPECT_EQ(StatOf(file).st_mode & 0777, 0640u);
  // One entry: nothing is left beside the file after it is replaced.
  EXPECT_EQ(EntriesIn(dir_.Path()), 1u);
}

TEST_F(AtomicFileTest, ALinkStaysALinkAndItsTargetIsReplaced) {
  WriteBytes(dir_.File("real.txt"), "old");
  fs::create_symlink(dir_.File("real.txt"), dir_.File("link.txt"));
  WriteFileAtomically(dir_.File("link.txt"), "new");
  EXPECT_TRUE(fs::is_symlink(dir_.File("link.txt")));
  EXPECT_EQ(ReadBytes(dir_.File("real.txt")), "new");
}

TEST_F(AtomicFileTest, TheFileKeepsItsModeOwnerGroupLinksAndAttributes) {
  // Cases that hand files to other users need an effective user id of 0; without it they are
  // skipped, not failed.
  const bool root = ::geteuid() == 0;
  const std::string file = dir_.File("f.php"), other = dir_.File("second name.php");
  const struct Case {
    const char* Name;
    bool NeedsRoot;
    std::function<void()> Prepare;
    // Writes the new bytes and returns the error text, empty when written.
    std::function<std::string()> Write;
  } cases[] = {
      {"a file in a folder that refuses new files", false, [] {},
       [&] {
         // No new file can be made in the folder, so the write cannot go through a file beside the
         // target, yet it is still expected to succeed.
         ReadOnlyFolder readOnly(dir_.Path());
         return WriteError(file, "new bytes");
       }},
      {"a file with a second name", false, [&] { fs::create_hard_link(file, other); },
       [&] { return WriteError(file, "new bytes"); }},
      {"a file with an extended attribute", false,
       [&] {
         if (::setxattr(file.c_str(), "user.orvane", "kept", 4, 0) != 0)
           throw std::runtime_error("the scratch folder takes no extended attributes");
       },
       [&] { return WriteError(file, "new bytes"); }},
      {"root writing a file of nobody:nogroup", true, [&] { ::chown(file.c_str(), kNobody, kNoGroup); },
       [&] { return WriteError(file, "new bytes"); }},
      {"nobody writing root's file that nobody may write, in a folder nobody may write", true,
       [&] {
         ::chmod(file.c_str(), 0666);
         ::chmod(dir_.Path().c_str(), 0777);
       },
       [&] {
         // The child drops to nobody and then writes; Prepare opened both the file and the folder
         // to everyone.
         return RunInChild([&] { return BecomeNobody() ? WriteError(file, "new bytes") : "cannot become nobody"; });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.NeedsRoot && !root) {
      std::cout << "[ SKIPPED  ] " << c.Name << ": needs root to give files to other users\n";
      continue;
    }
    // Each case starts from a fresh 0664 file with no second name, whatever the case before left
    // behind.
    fs::remove(other);
    WriteBytes(file, "old bytes");
    ::chmod(file.c_str(), 0664);
    c.Prepare();
    const struct stat before = StatOf(file);
    // getxattr with no buffer returns the size of the value, which is above 0 only when the
    // attribute is set.
    const bool attributed = ::getxattr(file.c_str(), "user.orvane", nullptr, 0) > 0;

    EXPECT_EQ(c.Write(), "");

    const struct stat after = StatOf(file);
    EXPECT_EQ(ReadBytes(file), "new bytes");
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_nlink, before.st_nlink);
    // The second name sees the new bytes only if it still shares the file's inode, that is, if the
    // file was rewritten in place.
    if (before.st_nlink > 1) {
      EXPECT_EQ(ReadBytes(other), "new bytes");
    }
    if (attributed) {
      // Zeroed so that the four bytes read back form a terminated string for EXPECT_STREQ.
      char value[8] = {};
      EXPECT_EQ(::getxattr(file.c_str(), "user.orvane", value, sizeof(value)), 4);
      EXPECT_STREQ(value, "kept");
    }
    // The folder holds the file and its second name, if it has one, and nothing else.
    EXPECT_EQ(EntriesIn(dir_.Path()), size_t(before.st_nlink));
    EXPECT_EQ(EntriesIn(temp_.Path()), 0u);
    ::chmod(dir_.Path().c_str(), 0700);
    fs::remove(file);
  }
}

TEST_F(AtomicFileTest, AFailedWriteInPlacePutsTheOldBytesBack) {
  const std::string file = dir_.File("f.php"), other = dir_.File("second name.php");
  // 64 bytes, twice the 32-byte limit that the second case sets, while the 9 old bytes fit under
  // it.
  const std::string fresh(64, 'n');
  const struct Case {
    const char* Name;
    std::function<std::string()> Write;
    std::string Error;
  } cases[] = {
      {"the maker of the bytes fails half-way",
       [&] {
         try {
           // The maker writes part of the bytes and then throws; its own exception must come out
           // of WriteFileAtomically unchanged.
           WriteFileAtomically(file, [](const platform::WriteBytes& write) {
             write("half of the new bytes");
             throw std::runtime_error("the chart cannot be drawn");
           });
           // Reached only when no exception escapes, and then it does not match the expected
           // error.
           return std::string();
         } catch (const std::runtime_error& error) {
           return std::string(error.what());
         }
       },
       "the chart cannot be drawn"},
      {"the file may not grow that large",
       [&] {
         return RunInChild([&] {
           LimitFileSize(32);
           return WriteError(file, fresh);
         });
       },
       "Cannot write " + file + ": File too large"},
  };
  // Each case runs twice; with the folder read-only, the old bytes can be kept only in the
  // temporary folder.
  for (const bool readOnlyFolder : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.Name) + (readOnlyFolder ? ", old bytes kept in the temporary folder" : ""));
      WriteBytes(file, "old bytes");
      fs::create_hard_link(file, other);
      // A fixed old modification time, so a write that left its mark on the file would show in
      // st_mtim.
      timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
      ::utimensat(AT_FDCWD, file.c_str(), old, 0);
      const struct stat before = StatOf(file);
      {
        std::optional<ReadOnlyFolder> readOnly;
        if (readOnlyFolder) readOnly.emplace(dir_.Path());
        // The ReadOnlyFolder ends at this brace, before the file and folder are examined and
        // cleaned up.
        EXPECT_EQ(c.Write(), c.Error);
      }
      const struct stat after = StatOf(file);
      EXPECT_EQ(ReadBytes(other), "old bytes");
      // The same inode and an untouched second name show that the failed write happened in place
      // and the old bytes were put back.
      EXPECT_EQ(after.st_ino, before.st_ino);
      EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
      EXPECT_EQ(EntriesIn(dir_.Path()), 2u);
      EXPECT_EQ(EntriesIn(temp_.Path()), 0u);
      fs::remove(file);
      fs::remove(other);
    }
  }
}

TEST_F(AtomicFileTest, WithoutRoomForTheOldBytesNothingIsWritten) {
  const std::string file = dir_.File("f.php");
  // 64 bytes, above the 32-byte limit of the second case, so no copy of them fits in the temporary
  // folder.
  const std::string old(64, 'o');
  const struct Case {
    const char* Name;
    std::function<std::string()> Write;
    std::string Error;
  } cases[] = {
      {"neither the folder nor the temporary folder takes a file",
       [&] {
         // Neither folder takes a new file, so there is nowhere to copy the old bytes before
         // writing in place.
         ReadOnlyFolder readOnly(dir_.Path());
         ReadOnlyFolder readOnlyTemp(temp_.Path());
         return WriteError(file, "new bytes");
       },
       "Cannot write " + file + ": no place to keep its old bytes: Permission denied"},
      {"the temporary file may not grow that large",
       [&] {
         return RunInChild([&] {
           LimitFileSize(32);
           ReadOnlyFolder readOnly(dir_.Path());
           // The temporary file's random name is cut out of the text.
           const std::string error = WriteError(file, "new bytes");
           const size_t name = error.find(temp_.Path().string());
           // Keeps the text before the temporary path and everything from its last colon on, so
           // "...kept in <path>: File too large" becomes "...kept in : File too large".
           return name == std::string::npos ? error : error.substr(0, name) + error.substr(error.rfind(':'));
         });
       },
       "Cannot write " + file + ": its old bytes cannot be kept in : File too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteBytes(file, old);
    EXPECT_EQ(c.Write(), c.Error);
    // The old 64 bytes survive whole, because the write is refused before the file is touched.
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(EntriesIn(dir_.Path()), 1u);
    EXPECT_EQ(EntriesIn(temp_.Path()), 0u);
  }
}

TEST_F(AtomicFileTest, ANameThatIsNotARegularFileIsRefused) {
  const std::string link = dir_.File("link");
  // For each kind of non-regular file, both its own name and a link to it are refused with the
  // same reason, and the file keeps its kind.
  ForEachNotRegularFile(dir_.Path(), "", [&](const std::string& path, const std::string& reason) {
    const mode_t kind = StatOf(path).st_mode & S_IFMT;
    fs::create_symlink(path, link);
    EXPECT_EQ(WriteError(path, "new bytes"), "Cannot write " + path + ": " + reason);
    EXPECT_EQ(WriteError(link, "new bytes"), "Cannot write " + link + ": " + reason);
    EXPECT_EQ(StatOf(path).st_mode & S_IFMT, kind);
    // Only the special file and the link remain; the refused writes created nothing.
    EXPECT_EQ(EntriesIn(dir_.Path()), 2u);
    fs::remove(link);
  });
}

TEST_F(AtomicFileTest, AFailureLeavesTheOldFileAndNoTemporaryFile) {
  const std::string file = dir_.File("keep.txt");
  WriteBytes(file, "old bytes");
  struct Case {
    const char* Name;
    std::string Path;
  } cases[] = {
      {"a folder that does not exist", dir_.File("missing/keep.txt")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    try {
      WriteFileAtomically(c.Path, "new");
      ADD_FAILURE() << "no error";
    } catch (const FileWriteError& error) {
      // rfind from position 0 checks only that the message starts with this prefix; the reason
      // after it is not compared.
      EXPECT_EQ(std::string(error.what()).rfind("Cannot write " + c.Path + ": ", 0), 0u) << error.what();
    }
  }
  {
    ReadOnlyFolder readOnly(dir_.Path());
    // A new name in a read-only folder fails with the system's reason.
    EXPECT_EQ(WriteError(dir_.File("new.txt"), "new"), "Cannot write " + dir_.File("new.txt") + ": Permission denied");
  }
  ::chmod(file.c_str(), 0444);
  // The folder is writable again, yet a 0444 file is refused because of its own mode instead of
  // being replaced.
  EXPECT_EQ(WriteError(file, "new"), "Cannot write " + file + ": the file is read-only");
  EXPECT_EQ(ReadBytes(file), "old bytes");
  EXPECT_EQ(EntriesIn(dir_.Path()), 1u);
  EXPECT_EQ(EntriesIn(temp_.Path()), 0u);
}

}  // namespace
