// The one way an export reaches the disk, and the error every export reports.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// An export that cannot be made or written; the text says which file or node, and why.
struct ExportError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Writes the export's whole file at once: on failure nothing is written, an existing file of that
// name stays as it was, and ExportError says "Cannot write <fileName>: <reason>".
void WriteExportFile(const std::string& fileName, std::string_view bytes);

// Shows an export's success text in an information box.
void ShowExportSuccess(const char* text);
