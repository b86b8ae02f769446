#include "ExportFile.h"

#include "AtomicFile.h"
#include "MessageSeam.h"

void WriteExportFile(const std::string& fileName, std::string_view bytes) {
  try {
    platform::WriteFileAtomically(fileName, bytes);
  } catch (const platform::FileWriteError& error) {
    throw ExportError(error.what());
  }
}

void ShowExportSuccess(const char* text) {
  platform::ShowMessageBox({text, "Information", platform::MessageButtons::Ok, platform::MessageIcon::Information});
}
