/*
 * Shows each message-seam request as a modal Qt message box and maps the pressed button back to a
 * MessageAnswer. The three helpers translate between the seam's enums and Qt's. The sink lambda
 * builds the box and blocks in exec until the user answers.
 */
#include "QtMessageSink.h"

#include <QApplication>
#include <QMessageBox>

#include "MessageSeam.h"

namespace platform {
namespace {

QMessageBox::StandardButtons ButtonsOf(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  // Reached only for a value outside the listed enumerators; it falls back to a single Ok button.
  return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

MessageAnswer AnswerOf(int button) {
  switch (button) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    // Ok, and any result other than Yes, No or Cancel, maps to Ok.
    default: return MessageAnswer::Ok;
  }
}

}  // namespace

void InstallQtMessageSink() {
  SetMessageSink([](const MessageRequest& request) {
    QString caption =
        request.Caption.empty() ? QApplication::applicationName() : QString::fromStdString(request.Caption);
    QMessageBox box(IconOf(request.Icon), caption, QString::fromStdString(DisplayText(request.Text)),
                    ButtonsOf(request.Buttons), QApplication::activeWindow());
    return AnswerOf(box.exec());
  });
}

}  // namespace platform
