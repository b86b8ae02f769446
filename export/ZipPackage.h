// Zip packages built in memory, for the Office Open XML and Visio drawing exports.
#pragma once

#include <string>
#include <vector>

struct ZipPart {
  std::string Name;  // path inside the package, as "word/document.xml"
  std::string Bytes;
};

// The bytes of a zip file holding parts deflated at zlib's fastest level, in the given order;
// throws ExportError when libzip refuses (a duplicate part name, for example).
std::string BuildZipPackage(const std::vector<ZipPart>& parts);
