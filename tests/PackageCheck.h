// The check every .docx and .vsdx the tests write must pass: the project's package checks, and the
// schema step for a .docx where ORVANE_OOXML_SCHEMAS names the schemas.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "package/DocxSchema.h"
#include "package/PackageCheck.h"

// Fails the test, with the checker's reasons, unless the package at path passes.
inline void ExpectPackagePasses(const std::string& path) {
  std::vector<std::string> problems = PackageFileProblems(path);
  if (const std::string schemas = SchemaFolder(); !schemas.empty() && path.ends_with(".docx"))
    for (std::string& problem : DocxSchemaProblems(path, schemas)) problems.push_back(std::move(problem));
  std::string listed;
  for (const std::string& problem : problems) listed += "\n  " + problem;
  EXPECT_TRUE(problems.empty()) << path << ":" << listed;
}
