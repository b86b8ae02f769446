/*
 * Runs modal dialogs through a replaceable runner held in a function-local static, falling back to
 * QDialog::exec when none is installed. ModalDialogRecorder's runner records each dialog's object
 * name and lets the next queued step close it.
 */
#include "ModalDialogSeam.h"

#include <QDialog>

#include <utility>

namespace platform {
namespace {

ModalDialogRunner& CurrentRunner() {
  static ModalDialogRunner runner;
  return runner;
}

}  // namespace

ModalDialogRunner SetModalDialogRunner(ModalDialogRunner runner) {
  return std::exchange(CurrentRunner(), std::move(runner));
}

int ShowModalDialog(QDialog& dialog) { return CurrentRunner() ? CurrentRunner()(dialog) : dialog.exec(); }

ModalDialogRecorder::ModalDialogRecorder()
    : override_([this](QDialog& dialog) {
        shown_.push_back(dialog.objectName());
        // The result is preset to Rejected, so a step that closes nothing still returns Rejected.
        dialog.setResult(QDialog::Rejected);
        if (steps_.empty()) {
          dialog.reject();
        } else {
          const Step step = std::move(steps_.front());
          steps_.pop_front();
          step(dialog);
        }
        return dialog.result();
      }) {}

}  // namespace platform
