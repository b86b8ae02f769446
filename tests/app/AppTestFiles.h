// Where the tests of the application shell find the program folder and their data files.
#pragma once

#include <QString>

#include <cstdlib>
#include <string>

// The build tree's program folder (with the language modules), ending in a separator.
inline std::string TestBinDir() {
  const char* bin = std::getenv("ORVANE_BIN_DIR");
  return std::string(bin ? bin : ".") + "/";
}

// A file of tests/data/app.
inline QString AppFixture(const char* name) {
  const char* source = std::getenv("ORVANE_SOURCE_DIR");
  return QString("%1/tests/data/app/%2").arg(source ? source : ".", name);
}
