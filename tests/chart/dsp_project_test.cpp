/*
 * Tests ReadDspSourceFiles. It returns the SOURCE= entries of a project file in file order, each
 * joined to the project's folder, and leaves the working directory unchanged. It returns an empty
 * list for a missing project and throws DspError for a project path that is not a regular file.
 */
#include "DspProject.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../SpecialFiles.h"
#include "../TestFiles.h"

namespace {

// Fixture files are found through ORVANE_SOURCE_DIR, which the test must get from ctest; without
// it the helper throws instead of reading from a wrong place.
std::string FixtureFolder() {
  const char* sourceDir = std::getenv("ORVANE_SOURCE_DIR");
  if (!sourceDir) throw std::runtime_error("ORVANE_SOURCE_DIR is not set: run the test through ctest");
  return std::string(sourceDir) + "/tests/data/chart/dsp/";
}

}  // namespace

TEST(DspProject, ExistingCSourcesInOrder) {
  const std::string folder = FixtureFolder();
  // If the checkout turned the CRLF line ends into LF, the test would no longer cover Windows line
  // ends, so this assertion stops the test before comparing.
  ASSERT_NE(ReadBytes(folder + "demo.dsp").find("SOURCE=.\\main.cpp\r\n"), std::string::npos)
      << "the fixture must keep its Windows line ends";
  // The current path is recorded so the test can show that reading the project does not leave the
  // process in another directory.
  const std::filesystem::path currentBefore = std::filesystem::current_path();

  // The folder is joined to each SOURCE text as it stands, so "./" is kept, the space in "My
  // File.cpp" stays, the upper-case ".C" entry is listed, and main.cpp appears twice because it is
  // listed twice.
  EXPECT_EQ(ReadDspSourceFiles(folder + "demo.dsp"), (std::vector<std::string>{
                                                         folder + "./main.cpp",
                                                         folder + "./src/util.c",
                                                         folder + "./src/My File.cpp",
                                                         folder + "./Legacy.C",
                                                         folder + "./main.cpp",
                                                     }));
  EXPECT_EQ(std::filesystem::current_path(), currentBefore);
}

// A project that does not exist is not an error: the result is just empty, unlike the non-regular
// paths below.
TEST(DspProject, MissingProjectGivesNoFiles) { EXPECT_TRUE(ReadDspSourceFiles("/no/such/folder/demo.dsp").empty()); }

TEST(DspProject, AProjectNameThatIsNoRegularFileIsAnErrorNamingItsKind) {
  ScratchDir dir;
  // Each kind of non-regular path comes with its reason text, and the error message must read
  // exactly "Cannot read <path>: <reason>".
  ForEachNotRegularFile(dir.Path(), ".dsp", [](const std::string& path, const std::string& reason) {
    try {
      ReadDspSourceFiles(path);
      ADD_FAILURE() << "no error";
    } catch (const DspError& error) {
      EXPECT_EQ(std::string(error.what()), "Cannot read " + path + ": " + reason);
    }
  });
}

TEST(DspProject, LastLineWithoutLineEnd) {
  ScratchDir dir;
  // The source named in the project is created, empty, beside it.
  WriteBytes(dir.File("a.cpp"), "");
  // Without a final line end, the last SOURCE line must still be read.
  WriteBytes(dir.File("p.dsp"), "SOURCE=a.cpp");
  EXPECT_EQ(ReadDspSourceFiles(dir.File("p.dsp")), std::vector<std::string>{dir.File("a.cpp")});
}
