/*
 * Lists the C and C++ source files that a project file names on its SOURCE= lines.
 * ReadDspSourceFiles reads the whole file into memory, then scans it line by line. Each name goes
 * through SourceName and is joined to the project's folder. IsCSource and a regular-file check
 * then decide whether it is kept.
 */
#include "DspProject.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string_view>

#include "RegularFile.h"

namespace {

constexpr std::string_view SourcePrefix = "SOURCE=";

// The extension is lowered first, so "Main.CPP" and "x.C" count, while ".cc", ".cxx" and headers
// do not.
bool IsCSource(const std::string& name) {
  std::string extension = std::filesystem::path(name).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return extension == ".c" || extension == ".cpp";
}

// The file name of a SOURCE= line's rest: without surrounding quotes, with "/" between folders.
std::string SourceName(std::string_view rest) {
  // Quotes are dropped only when they stand at both ends; a lone quote stays part of the name.
  if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
  std::string name(rest);
  std::replace(name.begin(), name.end(), '\\', '/');
  return name;
}

}  // namespace

std::vector<std::string> ReadDspSourceFiles(const std::string& projectFile) {
  std::vector<std::string> files;
  std::error_code ec;
  // Errors from status go to ec rather than throwing, so only a definite not_found gives the empty
  // list; any other status goes on to the read.
  if (std::filesystem::status(projectFile, ec).type() == std::filesystem::file_type::not_found) return files;
  std::istringstream in;
  try {
    // Read failures from the platform layer reach the caller as DspError with the same message.
    in.str(platform::ReadRegularFile(projectFile));
  } catch (const platform::FileReadError& error) {
    throw DspError(error.what());
  }
  // A bare file name has an empty parent, so its sources stay relative to the current folder.
  std::string folder = std::filesystem::path(projectFile).parent_path().string();
  if (!folder.empty() && folder.back() != '/') folder += '/';

  std::string line;
  while (std::getline(in, line)) {
    // Drops the carriage return that CRLF line endings leave behind.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.starts_with(SourcePrefix)) continue;
    const std::string name = folder + SourceName(std::string_view(line).substr(SourcePrefix.size()));
    // is_regular_file with ec treats a missing path, a folder or a failing check alike: the name
    // is skipped without an error.
    if (IsCSource(name) && std::filesystem::is_regular_file(name, ec)) files.push_back(name);
  }
  return files;
}
