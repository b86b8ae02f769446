// Save and Save all of the main window.
#include "MainWindowFixture.h"

#include <sys/stat.h>

namespace {

TEST_F(MainWindowTest, SaveWritesTheEditorTextAndClearsTheModifiedMark) {
  const QString a = Write("a.php", kPhpA);
  Open({a});
  TForm_View* view = form_->ActiveView();
  view->SynEdit->append("echo 'more';\n");
  ASSERT_TRUE(view->SynEdit->isModified());
  form_->MenuItem_Save->trigger();
  EXPECT_EQ(ReadBytes(a.toStdString()), std::string(kPhpA) + "echo 'more';\n");
  EXPECT_FALSE(view->SynEdit->isModified());
  // The window's recorded time equals the file's new time stamp, so the change check that follows
  // raises no prompt.
  EXPECT_EQ(view->FileTime, platform::FileTimeStamp(a.toStdString()));
  form_->CheckChangedFiles();
  EXPECT_TRUE(messages_.Requests().empty());
}

TEST_F(MainWindowTest, UnchangedFilesSaveBackByteForByteInTheirOwnEncoding) {
  const struct {
    const char* Name;
    std::string Bytes;
  } files[] = {
      {"gb18030.php", "<?php\r\necho '\xD6\xD0\xCE\xC4';\r\n"},  // GB18030, CR LF
      {"latin1.php", "<?php\necho 'caf\xE9 \xA9';\n"},           // Latin-1
      {"bom.php", "\xEF\xBB\xBF<?php\necho '\xC3\xA9';\n"},      // UTF-8 with BOM
  };
  QStringList names;
  for (const auto& file : files) names << Write(file.Name, file.Bytes);
  Open(names);
  // Save all writes edited windows only.
  for (TForm_View* view : form_->Views()) view->SynEdit->setModified(true);
  form_->MenuItem_SaveAll->trigger();
  for (const auto& file : files) {
    SCOPED_TRACE(file.Name);
    // Identical bytes show that each window kept the encoding, byte order mark and line ends it
    // read, and wrote the text back in them.
    EXPECT_EQ(ReadBytes(dir_.File(file.Name)), file.Bytes);
  }
  for (TForm_View* view : form_->Views()) EXPECT_FALSE(view->SynEdit->isModified());
}

TEST_F(MainWindowTest, AFailedSaveSaysSoAndLeavesTheOldFile) {
  const std::string bytes = "<?php\necho 'caf\xE9';\n";
  const QString a = Write("latin1.php", bytes);
  Open({a});
  TForm_View* view = form_->ActiveView();
  view->SynEdit->append(QString::fromUtf8("echo '\xE4\xB8\xAD';\n"));  // not in Latin-1
  form_->MenuItem_Save->trigger();
  // Exactly one message, naming the encoding, reports the failure. The file keeps its old bytes
  // and the window stays modified.
  ASSERT_EQ(messages_.Requests().size(), 1u);
  EXPECT_NE(messages_.Texts()[0].find("encoding"), std::string::npos) << messages_.Texts()[0];
  EXPECT_EQ(ReadBytes(a.toStdString()), bytes);
  EXPECT_TRUE(view->SynEdit->isModified());
}

TEST_F(MainWindowTest, SaveAllSkipsAWindowWithoutFile) {
  const QString a = Write("a.php", kPhpA);
  // Opening a missing name still gives a window, but one with no file on disk. Save all writes a,
  // and neither prompts nor creates the missing file.
  Open({a, QString::fromStdString(dir_.File("missing.php"))});
  for (TForm_View* view : form_->Views()) view->SynEdit->append("echo 1;\n");
  form_->MenuItem_SaveAll->trigger();
  EXPECT_TRUE(messages_.Requests().empty());
  EXPECT_FALSE(fs::exists(dir_.File("missing.php")));
  EXPECT_EQ(ReadBytes(a.toStdString()), std::string(kPhpA) + "echo 1;\n");
}

TEST_F(MainWindowTest, SaveAllWritesOnlyTheEditedWindowsAndLeavesTheOtherFilesAlone) {
  const QString a = Write("a.php", kPhpA), b = Write("b.php", kPhpB), c = Write("c.php", kPhpA);
  Open({a, b, c});
  // Only the middle window, b, is edited.
  form_->Views()[1]->SynEdit->append("echo 'b';\n");
  // Another program rewrites a after the window loaded it; c stays as it was.
  const std::string newer = "<?php\necho 'written by a build step';\n";
  WriteBytes(a.toStdString(), newer);
  struct stat before {};
  ASSERT_EQ(stat(c.toUtf8().constData(), &before), 0);
  // c's time is changed by Touch and read back, and its inode was noted above, so any rewrite of c
  // shows up in one of them.
  Touch(c, -10);
  const auto cTime = fs::last_write_time(c.toStdString());

  form_->MenuItem_SaveAll->trigger();

  EXPECT_TRUE(messages_.Requests().empty());
  // a was not edited, so Save all leaves the other program's version instead of writing the
  // window's older text.
  EXPECT_EQ(ReadBytes(a.toStdString()), newer);
  EXPECT_EQ(ReadBytes(b.toStdString()), std::string(kPhpB) + "echo 'b';\n");
  struct stat after {};
  ASSERT_EQ(stat(c.toUtf8().constData(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(fs::last_write_time(c.toStdString()), cTime);
  // Every modified mark is clear afterwards, including those of the unedited windows.
  for (TForm_View* view : form_->Views()) EXPECT_FALSE(view->SynEdit->isModified()) << view->FileName.toStdString();
}

}  // namespace
