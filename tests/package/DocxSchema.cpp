/*
 * Validates the document part of a .docx file by running xmllint against a schema folder chosen by
 * the caller. DocxSchemaProblems checks for the folder's top-docx.xsd and extracts
 * word/document.xml through ReadOpcPackage. It copies that part to a unique temporary file, runs
 * xmllint on it and turns the output into problem lines. SchemaFolder reads the folder from the
 * environment.
 */
#include "DocxSchema.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "../ExternalTools.h"
#include "OpcPackage.h"

namespace {

// The bytes of part in the package file at path, when both can be read.
std::optional<std::string> PartBytes(const std::string& path, const std::string& part) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  // Packaging problems are collected only to satisfy ReadOpcPackage and are then dropped; only the
  // part's bytes matter here.
  std::vector<std::string> problems;
  const OpcPackage package = ReadOpcPackage(bytes.str(), problems);
  const auto found = package.Bytes.find(part);
  // The stream is tested after parsing, so an unreadable file is parsed as empty bytes and still
  // ends in nullopt.
  if (!in || found == package.Bytes.end()) return std::nullopt;
  return found->second;
}

}  // namespace

std::string SchemaFolder() {
  const char* folder = std::getenv(kSchemaFolderVariable);
  return folder ? folder : "";
}

std::vector<std::string> DocxSchemaProblems(const std::string& path, const std::string& schemaFolder) {
  const std::string entry = (std::filesystem::path(schemaFolder) / "top-docx.xsd").string();
  if (!std::filesystem::exists(entry)) return {"no schema entry point " + entry};
  const std::optional<std::string> document = PartBytes(path, "word/document.xml");
  if (!document) return {path + ": no readable word/document.xml"};
  // mkstemp replaces the trailing XXXXXX in place, which is why the template is a non-const string
  // passed as file.data().
  std::string file = (std::filesystem::temp_directory_path() / "orvane-schema-XXXXXX").string();
  const int descriptor = mkstemp(file.data());
  if (descriptor < 0) return {"cannot make a temporary file for xmllint"};
  const bool written = write(descriptor, document->data(), document->size()) == ssize_t(document->size());
  close(descriptor);
  const ToolRun run = written ? RunTool({"xmllint", "--noout", "--nonet", "--schema", entry, file}) : ToolRun{};
  // The temporary file is removed before any return, including when the write failed.
  std::filesystem::remove(file);
  if (!written) return {"cannot write a temporary file for xmllint"};
  if (run.ExitCode == 0) return {};
  std::vector<std::string> problems;
  std::istringstream lines(run.Output);
  // Lines mentioning "validates" or "fails to validate" are xmllint's summary lines and are
  // dropped. Each remaining line becomes a problem.
  for (std::string line; std::getline(lines, line);)
    if (line.find("validates") == std::string::npos && line.find("fails to validate") == std::string::npos)
      problems.push_back("schema: " + line);
  // A nonzero exit that left no other line is still reported, by its exit code.
  if (problems.empty()) problems.push_back("xmllint exited with " + std::to_string(run.ExitCode));
  return problems;
}
