#include "ExportFile.h"

#include "AtomicFile.h"

void WriteExportFile(const std::string& fileName, std::string_view bytes) {
  try {
    platform::WriteFileAtomically(fileName, bytes);
  } catch (const platform::FileWriteError& error) {
    throw ExportError(error.what());
  }
}
