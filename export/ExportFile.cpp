/*
 * Sends every export write through the platform's atomic file writer, with ExportError as its
 * error type, and shows success text in an information box with an Ok button.
 */
#include "ExportFile.h"

#include "AtomicFile.h"
#include "MessageSeam.h"

void WriteExportFile(const std::string& fileName, std::string_view bytes) {
  platform::WriteFileAtomicallyOrThrow<ExportError>(fileName, bytes);
}

void ShowExportSuccess(const char* text) {
  platform::ShowMessageBox({text, "Information", platform::MessageButtons::Ok, platform::MessageIcon::Information});
}
