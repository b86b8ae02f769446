// The golden export files: each exporter's output for small structure documents, compared whole;
// scripts/regen-export-golden.sh rewrites them after a deliberate change.
#include "export_golden.h"

#include <gtest/gtest.h>

#include "../ExternalTools.h"
#include "../TestFiles.h"

namespace {

// Each output is regenerated and compared byte for byte with the golden file of the same name; a
// difference fails with a hint on how to regenerate.
TEST(ExportGolden, EveryOutputEqualsItsGoldenFile) {
  for (const GoldenCase& golden : GoldenCases())
    for (const auto& [name, bytes] : GoldenOutputs(golden)) {
      SCOPED_TRACE(name);
      EXPECT_EQ(bytes, ReadBytes(GoldenDataDir() + "/" + name))
          << "after a deliberate change run scripts/regen-export-golden.sh";
    }
}

// Checks the golden files on disk, taking only their names from GoldenOutputs. Each file must pass
// xmllint, and each SVG must render to a PNG, whose bytes 1 to 3 read "PNG".
TEST(ExportGolden, EveryGoldenFileIsWellFormedAndEverySvgRenders) {
  if (!HaveTool("xmllint") || !HaveTool("rsvg-convert"))
    GTEST_SKIP() << "xmllint or rsvg-convert is not installed (scripts/install-deps.sh installs both)";
  ScratchDir dir;
  for (const GoldenCase& golden : GoldenCases())
    for (const auto& [name, bytes] : GoldenOutputs(golden)) {
      SCOPED_TRACE(name);
      const std::string file = GoldenDataDir() + "/" + name;
      const ToolRun lint = RunTool({"xmllint", "--noout", file});
      EXPECT_EQ(lint.ExitCode, 0) << lint.Output;
      if (!name.ends_with(".svg")) continue;
      const std::string png = dir.File(name + ".png");
      const ToolRun render = RunTool({"rsvg-convert", "-o", png, file});
      EXPECT_EQ(render.ExitCode, 0) << render.Output;
      EXPECT_EQ(ReadBytes(png).substr(1, 3), "PNG");
    }
}

}  // namespace
