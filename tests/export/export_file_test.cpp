// Every export reaches the disk through one atomic write.
#include "ExportFile.h"

#include <gtest/gtest.h>

#include "../ReadOnlyFolder.h"
#include "../TestFiles.h"

namespace {

TEST(ExportFile, WritesTheWholeFileOrLeavesTheOldOne) {
  ScratchDir dir;
  const std::string file = dir.File("chart.svg");
  WriteExportFile(file, "<svg/>");
  EXPECT_EQ(ReadBytes(file), "<svg/>");
  ReadOnlyFolder readOnly(dir.Path());
  try {
    WriteExportFile(file, "<svg>new</svg>");
    ADD_FAILURE() << "no error";
  } catch (const ExportError& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot write " + file + ": Permission denied");
  }
  EXPECT_EQ(ReadBytes(file), "<svg/>");
}

}  // namespace
