// The check every .docx and .vsdx the tests write must pass: validate.py of the shared Office
// package checks, in ../shared/ooxml beside the source tree (it runs python3 and xmllint).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ExternalTools.h"

// Fails the test, with the checker's reasons, unless the checker passes the package at path. The
// checker is found from the source folder that ctest names in ORVANE_SOURCE_DIR.
inline void ExpectPackagePasses(const std::string& path) {
  const char* source = std::getenv("ORVANE_SOURCE_DIR");
  ASSERT_TRUE(source) << "ORVANE_SOURCE_DIR is not set: run the tests through ctest";
  const std::string checker = (std::filesystem::path(source).parent_path() / "shared/ooxml/validate.py").string();
  ASSERT_TRUE(std::filesystem::exists(checker)) << "no package checker at " << checker;
  const ToolRun run = RunTool({"python3", checker, path});
  EXPECT_EQ(run.ExitCode, 0) << run.Output;
}
