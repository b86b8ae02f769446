// Reads one part of a zip package held in memory, for checking written packages.
#pragma once

#include <zip.h>

#include <stdexcept>
#include <string>

inline std::string ReadZipPart(const std::string& package, const std::string& partName) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(package.data(), package.size(), 0, &error);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  if (!archive) {
    if (source) zip_source_free(source);
    throw std::runtime_error("not a zip package: " + std::string(zip_error_strerror(&error)));
  }
  zip_stat_t stat;
  zip_file_t* file = zip_stat(archive, partName.c_str(), 0, &stat) == 0 ? zip_fopen(archive, partName.c_str(), 0) : nullptr;
  std::string bytes(file ? stat.size : 0, '\0');
  const bool read = file && zip_fread(file, bytes.data(), bytes.size()) == zip_int64_t(bytes.size());
  if (file) zip_fclose(file);
  zip_discard(archive);
  if (!read) throw std::runtime_error("no part " + partName + " in the package");
  return bytes;
}
