// The checks every .docx and .vsdx the tests write must pass: what strict readers of Office
// packages reject, from the zip up to the drawing.
#pragma once

#include <string>
#include <vector>

enum class PackageKind { Docx, Vsdx };

// The problems of a package held in memory, one line each; none when it passes.
std::vector<std::string> PackageProblems(const std::string& bytes, PackageKind kind);

// The problems of the package file at path, its kind taken from its extension (.docx or .vsdx);
// a file that cannot be read, or of another extension, is a problem.
std::vector<std::string> PackageFileProblems(const std::string& path);
