// Zip packages built in memory.
#include "ZipPackage.h"

#include <zip.h>

#include <gtest/gtest.h>

#include "ExportFile.h"

namespace {

// The parts of a zip file, in their order.
std::vector<ZipPart> ReadPackage(const std::string& bytes) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  EXPECT_NE(archive, nullptr) << zip_error_strerror(&error);
  std::vector<ZipPart> parts;
  if (!archive) return parts;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t stat;
    zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
    EXPECT_EQ(stat.comp_method, ZIP_CM_DEFLATE);
    std::string data(stat.size, '\0');
    zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
    EXPECT_EQ(zip_fread(file, data.data(), stat.size), zip_int64_t(stat.size));
    zip_fclose(file);
    parts.push_back({stat.name, data});
  }
  zip_close(archive);
  return parts;
}

TEST(ZipPackage, HoldsThePartsInTheirOrder) {
  const std::vector<ZipPart> parts = {
      {"[Content_Types].xml", "<Types/>"},
      {"word/document.xml", std::string(100000, 'x')},
      {"docProps/empty.xml", ""},
  };
  const std::vector<ZipPart> read = ReadPackage(BuildZipPackage(parts));
  ASSERT_EQ(read.size(), parts.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    EXPECT_EQ(read[i].Name, parts[i].Name);
    EXPECT_EQ(read[i].Bytes, parts[i].Bytes);
  }
}

TEST(ZipPackage, ADuplicatePartNameIsAnError) {
  try {
    BuildZipPackage({{"a.xml", "1"}, {"a.xml", "2"}});
    ADD_FAILURE() << "no error";
  } catch (const ExportError& error) {
    EXPECT_EQ(std::string(error.what()).rfind("Cannot build the package: part \"a.xml\": ", 0), 0u) << error.what();
  }
}

}  // namespace
