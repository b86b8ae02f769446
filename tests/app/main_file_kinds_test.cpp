// Open, the reload after a change on disk, Save and the exports with names that are no regular
// file, and Save of files that a new file renamed over them would change.
#include <sys/stat.h>

#include <optional>

#include "../ReadOnlyFolder.h"
#include "../SpecialFiles.h"
#include "MainWindowFixture.h"

namespace {

// Uses lstat, so a symbolic link is described itself rather than its target; on failure the
// expectation fails and the zero-filled record is returned.
struct stat StatOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info;
}

TEST_F(MainWindowTest, OpeningANameThatIsNoRegularFileSaysSoWithoutWaiting) {
  // ForEachNotRegularFile hands over each special path together with the reason text that the
  // error message is expected to end with.
  ForEachNotRegularFile(dir_.Path(), "", [&](const std::string& path, const std::string& reason) {
    platform::MessageRecorder messages;
    Open({QString::fromStdString(path)});
    // A folder is passed over like a name that does not exist.
    EXPECT_EQ(messages.Texts(), fs::is_directory(path)
                                    ? std::vector<std::string>{}
                                    : std::vector<std::string>{"Cannot read " + path + ": " + reason});
    // After the refusal a window is still active, but it has taken on no file name.
    ASSERT_NE(form_->ActiveView(), nullptr);
    EXPECT_TRUE(form_->ActiveView()->FileName.isEmpty());
  });
}

TEST_F(MainWindowTest, AFileReplacedByAPipeIsNotReloadedAndTheWindowKeepsItsText) {
  const QString a = Write("a.php", kPhpA);
  Open({a});
  TForm_View* view = form_->ActiveView();
  fs::remove(a.toStdString());
  // The opened file is replaced by a named pipe under the same name, so the change check finds it
  // changed on disk.
  MakeFifo(a.toStdString());
  const PipeReaderRelease release(a.toStdString());
  // Yes to the reload prompt is queued first. The second message is the read refusal, and the
  // window keeps the text it loaded.
  messages_.Answer(MessageAnswer::Yes);
  form_->CheckChangedFiles();
  ASSERT_EQ(messages_.Texts().size(), 2u);
  EXPECT_EQ(messages_.Texts()[1], "Cannot read " + a.toStdString() + ": it is a named pipe, not a regular file");
  EXPECT_EQ(view->SynEdit->text(), QString(kPhpA));
}

TEST_F(MainWindowTest, SaveAndTheExportsRefuseANameThatIsNoRegularFile) {
  const QString a = Write("a.php", kPhpA);
  Open({a});
  TForm_View* view = form_->ActiveView();
  view->SynEdit->append("echo 'more';\n");
  const struct Case {
    const char* Name;
    QAction* Command;
    std::string File;
  } cases[] = {
      {"save", form_->MenuItem_Save, a.toStdString()},
      {"svg", form_->MenuItem_ExportSVG, dir_.File("chart.svg")},
      {"xml", form_->MenuItem_ExportXML, dir_.File("chart.xml")},
      {"bitmap", form_->MenuItem_ExportBitmap, dir_.File("chart.bmp")},
      {"word", form_->MenuItem_ExportWord, dir_.File("chart.docx")},
      {"visio", form_->MenuItem_ExportVisio, dir_.File("chart.vsdx")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    platform::MessageRecorder messages;
    // Each target is made a named pipe before its command runs. The exports take their file name
    // from the queued dialog answer, while Save writes to the window's own file.
    fs::remove(c.File);
    MakeFifo(c.File);
    if (c.Command != form_->MenuItem_Save) dialogs_.Answer({QString::fromStdString(c.File)});
    c.Command->trigger();
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"Cannot write " + c.File + ": it is a named pipe, not a regular file"}));
    // The pipe is still in place, so the refusal came before any file was written or renamed over
    // the name.
    EXPECT_TRUE(S_ISFIFO(StatOf(c.File).st_mode));
  }
  // Every refused save leaves the window marked as modified.
  EXPECT_TRUE(view->SynEdit->isModified());
}

TEST_F(MainWindowTest, SaveWritesInPlaceAFileThatANewFileWouldChange) {
  const std::string file = dir_.File("a.php"), other = dir_.File("second name.php");
  const struct Case {
    const char* Name;
    bool ReadOnlyFolder;
    bool SecondName;
  } cases[] = {
      {"a file in a folder that refuses new files", true, false},
      {"a file with a second name", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Clearing the marks lets Close all shut the previous round's windows without a save prompt.
    for (TForm_View* view : form_->Views()) view->SynEdit->setModified(false);
    form_->MenuItem_CloseAll->trigger();
    fs::remove(other);
    Write("a.php", kPhpA);
    if (c.SecondName) fs::create_hard_link(file, other);
    // The inode is noted before saving; an unchanged inode afterwards shows the file was written
    // in place rather than replaced.
    const ino_t inode = StatOf(file).st_ino;
    Open({QString::fromStdString(file)});
    TForm_View* view = form_->ActiveView();
    view->SynEdit->append("echo 'more';\n");
    {
      // The ReadOnlyFolder, when there is one, is destroyed at the end of this block, right after
      // Save.
      std::optional<ReadOnlyFolder> readOnly;
      if (c.ReadOnlyFolder) readOnly.emplace(dir_.Path());
      form_->MenuItem_Save->trigger();
    }
    // The streamed front() is evaluated only when the expectation fails, that is, only when the
    // list is not empty.
    EXPECT_TRUE(messages_.Texts().empty()) << messages_.Texts().front();
    EXPECT_EQ(ReadBytes(file), std::string(kPhpA) + "echo 'more';\n");
    if (c.SecondName) {
      EXPECT_EQ(ReadBytes(other), std::string(kPhpA) + "echo 'more';\n");
    }
    EXPECT_EQ(StatOf(file).st_ino, inode);
    EXPECT_FALSE(view->SynEdit->isModified());
    // The change check asks nothing, so the saved file's time matches what the window recorded.
    form_->CheckChangedFiles();
    EXPECT_TRUE(messages_.Texts().empty());
  }
}

}  // namespace
