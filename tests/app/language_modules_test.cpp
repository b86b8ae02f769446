/*
 * Runs the language modules from the echo module folder on short texts and checks three things:
 * the combined result, the stage captions passed to the step callback, and the refusal of a module
 * that lacks its entry point. The echo module acts as scanner and builder at once, so each Xml
 * holds the scanner output, the builder output and a number, separated by bars.
 */
#include "LanguageModules.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "MessageSeam.h"

namespace {

// The stand-in module serves as both word scanner and structure builder.
const std::string kEchoFolder = ECHO_MODULE_FOLDER "/";

TEST(LanguageModules, ScannerGetsPascalLowerCasedAndBuilderTheTextAsItIs) {
  // The number after the last bar is the byte length of the text, or -1 when the text is empty:
  // "<?php Echo;" gives 11. Only the Pascal rows (language 11) come back lower-cased from the
  // scanner; the PHP row (3) keeps "Echo".
  struct Row {
    uint8_t Language;
    const char* Text;
    const char* Result;
  } rows[] = {
      {11, "Begin X := '\xC3\x84';", "begin x := '\xC3\x84';|Begin X := '\xC3\x84';|16"},
      {3, "<?php Echo;", "<?php Echo;|<?php Echo;|11"},
      {11, "", "||-1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Text);
    platform::MessageRecorder recorder;
    const AnalysisResult result = RunLanguageModules(kEchoFolder, row.Text, row.Language);
    EXPECT_EQ(result.Status, AnalysisStatus::Done);
    EXPECT_EQ(result.Xml, row.Result);
    EXPECT_TRUE(recorder.Texts().empty());
  }
}

TEST(LanguageModules, StepsNameTheStagesAndCanAbandonTheRun) {
  std::vector<std::string> captions;
  // The callback returns true to go on. After the first caption the list holds one entry and the
  // run continues; after the second it holds two and the run is abandoned.
  const AnalysisResult abandoned = RunLanguageModules(kEchoFolder, "x", 3, [&](const char* caption) {
    captions.push_back(caption);
    return captions.size() < 2;
  });
  EXPECT_EQ(abandoned.Status, AnalysisStatus::Abandoned);
  EXPECT_EQ(captions, (std::vector<std::string>{"Reserves Geting ...", "XML Creating ..."}));
}

TEST(LanguageModules, ModuleWithoutItsEntryIsNotCalled) {
  // A builder under the scanner's name loads but has no GetReserves.
  QTemporaryDir dir;
  ASSERT_TRUE(QFile::copy(QString::fromStdString(kEchoFolder + kXmlModule), dir.filePath(kReserveModule)));
  const std::string folder = dir.path().toStdString() + "/";
  platform::MessageRecorder recorder;
  // The run reports ModuleMissing and exactly one message, which joins the missing entry's name
  // and the module's full path with two carriage returns.
  const AnalysisResult result = RunLanguageModules(folder, "x", 3);
  EXPECT_EQ(result.Status, AnalysisStatus::ModuleMissing);
  EXPECT_EQ(recorder.Texts(), std::vector<std::string>{"GetReserves False!\r\r" + folder + "KxReserve.so"});
}

}  // namespace
