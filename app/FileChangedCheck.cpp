// The main window's file-changed check: when the window or the program becomes active again, each
// open file whose time stamp moved is offered for reloading.
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include "CodeView.h"
#include "CommandGuard.h"
#include "FileStamp.h"
#include "Main.h"
#include "MessageSeam.h"
#include "OpenPipeline.h"
#include "SysVars.h"

bool TMainForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    // Closing the check's own question activates the window again: that is no new activation.
    if (returningFromQuestion_)
      returningFromQuestion_ = false;
    else
      ScheduleFileCheck();
  }
  return QMainWindow::event(event);
}

void TMainForm::ScheduleFileCheck() {
  // The window's and the program's activation come together: one check serves both.
  if (checking_ || checkPending_) return;
  checkPending_ = true;
  QTimer::singleShot(0, this, [this] {
    checkPending_ = false;
    CheckChangedFiles();
  });
}

void TMainForm::CheckChangedFiles() {
  QList<QPointer<TForm_View>> views;
  for (TForm_View* view : Views()) {
    // An analysis that lets events through is not interrupted by another one.
    if (view->Analysing) return;
    views << view;
  }
  if (checking_) return;
  checking_ = true;
  bool asked = false;
  for (const QPointer<TForm_View>& view : views) {
    // A window closed while a question was open, one without a file and one whose file is gone
    // are passed over; the others are still checked.
    if (!view || view->Closing || view->FileName.isEmpty()) continue;
    const std::optional<platform::FileTime> stamp = platform::FileTimeStamp(view->FileName.toStdString());
    if (!stamp || stamp == view->FileTime) continue;
    asked = true;
    const QString fileName = view->FileName;
    const platform::MessageAnswer answer =
        platform::ShowMessageBox({"File " + fileName.toStdString() + " has been modified, reload it now?", "Confirm",
                                  platform::MessageButtons::YesNo, platform::MessageIcon::Question});
    if (answer != platform::MessageAnswer::Yes || !view || view->Closing) continue;
    TKxConfig config = GlobalConfig;
    config.Language = view->ViewConfig.Language;
    platform::RunGuarded([&] { OpenCodeFile(*view, fileName, config); });
  }
  checking_ = false;
  if (asked && !isActiveWindow()) returningFromQuestion_ = true;
}
