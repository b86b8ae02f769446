// Reads zip packages held in memory back, for checking written packages.
#pragma once

#include <zip.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ZipPackage.h"

// The parts of a package in their order; throws when the bytes are no package or a part cannot be
// read.
inline std::vector<ZipPart> ReadZipPackage(const std::string& package) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(package.data(), package.size(), 0, &error);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
  if (!archive) {
    if (source) zip_source_free(source);
    throw std::runtime_error("not a zip package: " + std::string(zip_error_strerror(&error)));
  }
  std::vector<ZipPart> parts;
  bool read = true;
  for (zip_int64_t i = 0; read && i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t stat;
    zip_file_t* file = zip_stat_index(archive, zip_uint64_t(i), 0, &stat) == 0
                           ? zip_fopen_index(archive, zip_uint64_t(i), 0)
                           : nullptr;
    std::string bytes(file ? size_t(stat.size) : 0, '\0');
    read = file && zip_fread(file, bytes.data(), bytes.size()) == zip_int64_t(bytes.size());
    if (file) zip_fclose(file);
    parts.push_back({file ? stat.name : "", std::move(bytes)});
  }
  zip_discard(archive);
  if (!read) throw std::runtime_error("a part of the package cannot be read");
  return parts;
}

// The bytes of one part; throws when the package lacks it.
inline std::string ReadZipPart(const std::string& package, const std::string& partName) {
  for (ZipPart& part : ReadZipPackage(package))
    if (part.Name == partName) return std::move(part.Bytes);
  throw std::runtime_error("no part " + partName + " in the package");
}
