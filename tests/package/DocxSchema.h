// The schema step: word/document.xml of a .docx validated with xmllint against the ECMA-376
// transitional schemas and the drawing extensions, from a folder whose entry point is top-docx.xsd.
#pragma once

#include <string>
#include <vector>

// The environment variable that names the schema folder; the step runs only where it is set.
inline constexpr const char* kSchemaFolderVariable = "ORVANE_OOXML_SCHEMAS";

// The folder the variable names, or an empty string when it is unset or empty.
std::string SchemaFolder();

// What xmllint reports against the document part of the .docx at path (a missing part or schema
// entry point included); none when it validates.
std::vector<std::string> DocxSchemaProblems(const std::string& path, const std::string& schemaFolder);
