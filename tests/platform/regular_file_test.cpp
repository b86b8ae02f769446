// Reading a document's bytes, and refusing names that are not regular files without waiting.
#include "RegularFile.h"

#include <gtest/gtest.h>

#include "../SpecialFiles.h"
#include "../TestFiles.h"

namespace {

namespace fs = std::filesystem;
using platform::FileReadError;
using platform::ReadRegularFile;

TEST(RegularFile, ReadsEveryByteOfAFile) {
  ScratchDir dir;
  std::string large(300000, 'x');
  // The NUL in the middle and the total size check that the whole content comes back, not just the
  // part before the NUL or one read.
  large[12345] = '\0';
  const struct {
    const char* Name;
    std::string Bytes;
  } cases[] = {{"empty", ""}, {"with a nul byte", std::string("a\0b\r\n", 5)}, {"larger than a read", large}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteBytes(dir.File("f.php"), c.Bytes);
    EXPECT_EQ(ReadRegularFile(dir.File("f.php")), c.Bytes);
  }
}

// The error text of reading path.
std::string ReadError(const std::string& path) {
  try {
    ReadRegularFile(path);
    // An empty string means that no error was thrown.
    return "";
  } catch (const FileReadError& error) {
    return error.what();
  }
}

TEST(RegularFile, RefusesWhatIsNoRegularFileWithoutWaiting) {
  ScratchDir dir;
  // Each kind of name that is not a regular file comes with the reason its error text must end
  // with; the test reaching its end shows that no read waited.
  ForEachNotRegularFile(dir.Path(), "", [](const std::string& path, const std::string& reason) {
    EXPECT_EQ(ReadError(path), "Cannot read " + path + ": " + reason);
  });
  // A missing file gets the system's error text instead of a reason of its own.
  EXPECT_EQ(ReadError(dir.File("missing.php")),
            "Cannot read " + dir.File("missing.php") + ": No such file or directory");
}

}  // namespace
