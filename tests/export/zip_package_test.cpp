// Zip packages built in memory.
#include "ZipPackage.h"

#include <gtest/gtest.h>

#include "ExportFile.h"
#include "ZipReader.h"

namespace {

// Builds a package from three parts, a short XML part, 100000 bytes of 'x' and an empty part, then
// reads it back and expects the same names and bytes in the same order.
TEST(ZipPackage, HoldsThePartsInTheirOrder) {
  const std::vector<ZipPart> parts = {
      {"[Content_Types].xml", "<Types/>"},
      {"word/document.xml", std::string(100000, 'x')},
      {"docProps/empty.xml", ""},
  };
  const std::string package = BuildZipPackage(parts);
  // 100000 repeated bytes can only come in under 10000 bytes if the part was compressed rather
  // than stored.
  EXPECT_LT(package.size(), 10000u);  // deflated
  const std::vector<ZipPart> read = ReadZipPackage(package);
  ASSERT_EQ(read.size(), parts.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    EXPECT_EQ(read[i].Name, parts[i].Name);
    EXPECT_EQ(read[i].Bytes, parts[i].Bytes);
  }
}

// Two parts of the same name must throw ExportError; reaching ADD_FAILURE means nothing was
// thrown.
TEST(ZipPackage, ADuplicatePartNameIsAnError) {
  try {
    BuildZipPackage({{"a.xml", "1"}, {"a.xml", "2"}});
    ADD_FAILURE() << "no error";
  } catch (const ExportError& error) {
    // rfind with position 0 returns 0 only when the message starts with the prefix, so this is a
    // starts-with check that ignores the rest of the message.
    EXPECT_EQ(std::string(error.what()).rfind("Cannot build the package: part \"a.xml\": ", 0), 0u) << error.what();
  }
}

}  // namespace
