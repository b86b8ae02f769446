// Open and the reload after a change on disk with names that are no regular file.
#include <functional>

#include "../SpecialFiles.h"
#include "MainWindowFixture.h"

namespace {

TEST_F(MainWindowTest, OpeningANameThatIsNoRegularFileSaysSoWithoutWaiting) {
  const struct Case {
    const char* Name;
    std::function<void(const std::string&)> Make;
    std::string Reason;
  } cases[] = {
      {"fifo.php", MakeFifo, "it is a named pipe, not a regular file"},
      {"socket.php", MakeSocket, "it is a socket, not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    platform::MessageRecorder messages;
    const std::string path = dir_.File(c.Name);
    c.Make(path);
    const PipeReaderRelease release(path);
    Open({QString::fromStdString(path)});
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Cannot read " + path + ": " + c.Reason}));
    ASSERT_NE(form_->ActiveView(), nullptr);
    EXPECT_TRUE(form_->ActiveView()->FileName.isEmpty());
  }
}

TEST_F(MainWindowTest, AFileReplacedByAPipeIsNotReloadedAndTheWindowKeepsItsText) {
  const QString a = Write("a.php", kPhpA);
  Open({a});
  TForm_View* view = form_->ActiveView();
  fs::remove(a.toStdString());
  MakeFifo(a.toStdString());
  const PipeReaderRelease release(a.toStdString());
  messages_.Answer(MessageAnswer::Yes);
  form_->CheckChangedFiles();
  ASSERT_EQ(messages_.Texts().size(), 2u);
  EXPECT_EQ(messages_.Texts()[1], "Cannot read " + a.toStdString() + ": it is a named pipe, not a regular file");
  EXPECT_EQ(view->SynEdit->text(), QString(kPhpA));
}

}  // namespace
