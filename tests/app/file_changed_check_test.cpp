// The file-changed check of the main window.
#include "MainWindowFixture.h"

namespace {

TEST_F(MainWindowTest, AChangedFileIsOfferedUntilReloadedAndThenLeftAlone) {
  const QString a = Write("a.php", kPhpA);
  Open({a});
  TForm_View* view = form_->ActiveView();
  Write("a.php", kPhpB);  // another program rewrites the file
  Touch(a, 1);
  const std::string question = "File " + a.toStdString() + " has been modified, reload it now?";
  messages_.Answer(MessageAnswer::No);
  form_->CheckChangedFiles();
  ASSERT_EQ(messages_.Texts(), (std::vector<std::string>{question}));
  EXPECT_EQ(messages_.Requests()[0].Caption, "Confirm");
  EXPECT_EQ(messages_.Requests()[0].Buttons, platform::MessageButtons::YesNo);
  EXPECT_EQ(view->SynEdit->text(), kPhpA);
  messages_.Answer(MessageAnswer::Yes);
  form_->CheckChangedFiles();
  EXPECT_EQ(messages_.Texts(), (std::vector<std::string>{question, question}));
  EXPECT_EQ(view->SynEdit->text(), kPhpB);
  EXPECT_EQ(view->ViewConfig.Language, 3);
  form_->CheckChangedFiles();
  EXPECT_EQ(messages_.Requests().size(), 2u);
}

TEST_F(MainWindowTest, ActivationsThatComeTogetherAskEachQuestionOnce) {
  const QString a = Write("a.php", kPhpA);
  Open({a});
  Touch(a, 1);
  std::vector<std::string> asked;
  platform::MessageSink previous = platform::SetMessageSink([&](const platform::MessageRequest& request) {
    asked.push_back(request.Text);
    // The box lets events through: the program's activation arrives while it is open.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(form_, &activate);
    QCoreApplication::processEvents();
    form_->CheckChangedFiles();
    return MessageAnswer::No;
  });
  // The window's and the program's activation arrive together.
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(form_, &activate);
  QCoreApplication::sendEvent(form_, &activate);
  QCoreApplication::processEvents();
  platform::SetMessageSink(previous);
  EXPECT_EQ(asked, (std::vector<std::string>{"File " + a.toStdString() + " has been modified, reload it now?"}));
}

TEST_F(MainWindowTest, AGoneFileOrAWindowWithoutFileDoesNotStopTheCheck) {
  const QString a = Write("a.php", kPhpA), b = Write("b.php", kPhpB);
  Open({a, b});
  form_->MdiArea()->setActiveSubWindow(form_->Views().last());  // a first in window order
  Open({QString::fromStdString(dir_.File("missing.php"))});     // a window without a file
  ASSERT_EQ(ViewFiles(), (QStringList{"", a, b}));
  fs::remove(a.toStdString());
  Touch(b, 1);
  messages_.Answer(MessageAnswer::No);
  form_->CheckChangedFiles();
  EXPECT_EQ(messages_.Texts(),
            (std::vector<std::string>{"File " + b.toStdString() + " has been modified, reload it now?"}));
}

TEST_F(MainWindowTest, AReloadThatFailsIsReportedAndTheOtherWindowsAreStillChecked) {
  const QString a = Write("a.php", kPhpA), b = Write("b.php", kPhpB);
  Open({b, a});  // a first in window order
  Write("a.php", "no code region any more\n");
  Touch(a, 1);
  Touch(b, 1);
  messages_.Answer(MessageAnswer::Yes);
  messages_.Answer(MessageAnswer::Ok);
  messages_.Answer(MessageAnswer::No);
  form_->CheckChangedFiles();
  const std::vector<std::string> texts = messages_.Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "File " + a.toStdString() + " has been modified, reload it now?");
  EXPECT_NE(texts[1].find(a.toStdString()), std::string::npos) << texts[1];  // the reload's own error
  EXPECT_EQ(texts[2], "File " + b.toStdString() + " has been modified, reload it now?");
  // The failed reload took the new stamp: it is not offered again until the file changes again.
  messages_.Answer(MessageAnswer::No);
  form_->CheckChangedFiles();
  EXPECT_EQ(messages_.Texts().size(), 4u);
}

}  // namespace
