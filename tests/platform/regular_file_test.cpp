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

TEST(RegularFile, RefusesWhatIsNoRegularFileWithoutWaiting) {
  ScratchDir dir;
  std::vector<NotRegularFile> cases = NotRegularFiles();
  cases.push_back({"missing.php", [](const std::string&) { return true; }, "No such file or directory"});
  for (const NotRegularFile& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string path = dir.File(c.Name);
    if (!c.Make(path)) {
      std::cout << "[ SKIPPED  ] " << c.Name << ": only root may make a device\n";
      continue;
    }
    const PipeReaderRelease release(path);
    try {
      ReadRegularFile(path);
      ADD_FAILURE() << "read";
    } catch (const FileReadError& error) {
      EXPECT_EQ(std::string(error.what()), "Cannot read " + path + ": " + c.Reason);
    }
  }
}

}  // namespace
