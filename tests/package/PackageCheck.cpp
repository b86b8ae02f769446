/*
 * Runs every package check on one .docx or .vsdx and gathers the problems in one list.
 * ReadOpcPackage does the zip and packaging checks, and then CheckDocx or CheckVsdx checks the
 * content according to the kind. PackageFileProblems takes the kind from the file extension and
 * reads the file before passing its bytes on.
 */
#include "PackageCheck.h"

#include <fstream>
#include <sstream>

#include "DocxCheck.h"
#include "OpcPackage.h"
#include "VsdxCheck.h"

std::vector<std::string> PackageProblems(const std::string& bytes, PackageKind kind) {
  std::vector<std::string> problems;
  const OpcPackage package = ReadOpcPackage(bytes, problems);
  // The kind-specific checks run only when [Content_Types].xml parsed, since without it no part
  // has been parsed for them to inspect.
  if (package.Xml.contains("[Content_Types].xml")) {
    if (kind == PackageKind::Docx)
      CheckDocx(package, problems);
    else
      CheckVsdx(package, problems);
  }
  return problems;
}

std::vector<std::string> PackageFileProblems(const std::string& path) {
  const bool docx = path.ends_with(".docx");
  if (!docx && !path.ends_with(".vsdx")) return {path + ": neither .docx nor .vsdx"};
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  // A file that cannot be opened leaves the stream failed, which is reported instead of checking
  // empty bytes.
  if (!in) return {path + ": cannot be read"};
  return PackageProblems(bytes.str(), docx ? PackageKind::Docx : PackageKind::Vsdx);
}
