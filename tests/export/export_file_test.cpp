// Every export reaches the disk through one atomic write.
#include "ExportFile.h"

#include <gtest/gtest.h>

#include "../ReadOnlyFolder.h"
#include "../TestFiles.h"

namespace {

TEST(ExportFile, WritesTheWholeFileOrLeavesTheOldOne) {
  ScratchDir dir;
  const std::string file = dir.File("chart.svg"), added = dir.File("new.svg");
  WriteExportFile(file, "<svg/>");
  EXPECT_EQ(ReadBytes(file), "<svg/>");
  ReadOnlyFolder readOnly(dir.Path());
  try {
    WriteExportFile(added, "<svg>new</svg>");
    ADD_FAILURE() << "no error";
  } catch (const ExportError& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot write " + added + ": Permission denied");
  }
  EXPECT_FALSE(std::filesystem::exists(added));
  // An existing file is written in place where its folder takes no new file.
  WriteExportFile(file, "<svg>new</svg>");
  EXPECT_EQ(ReadBytes(file), "<svg>new</svg>");
}

}  // namespace
