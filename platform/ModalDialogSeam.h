// Running a dialog of our own modally, behind a seam: the program runs its event loop, tests script
// the controls and close it.
#pragma once

#include <QString>

#include <deque>
#include <functional>
#include <vector>

#include "SeamOverride.h"

class QDialog;

namespace platform {

// Runs dialog modally and returns its result (QDialog::Accepted or QDialog::Rejected).
using ModalDialogRunner = std::function<int(QDialog&)>;

// Installs runner and returns the one it replaces (an empty runner means QDialog::exec).
ModalDialogRunner SetModalDialogRunner(ModalDialogRunner runner);
int ShowModalDialog(QDialog& dialog);

// Captures every modal dialog while alive. Each one is handed to the next scripted step, which sets
// its controls and closes it (accept or reject) as a user would; with no step left it is rejected.
class ModalDialogRecorder {
 public:
  using Step = std::function<void(QDialog&)>;

  ModalDialogRecorder();

  void Answer(Step step) { steps_.push_back(std::move(step)); }
  // The object names of the dialogs shown, in order.
  const std::vector<QString>& Shown() const { return shown_; }

 private:
  std::deque<Step> steps_;
  std::vector<QString> shown_;
  // Last: the replaced handler is back before the records go.
  SeamOverride<ModalDialogRunner, SetModalDialogRunner> override_;
};

}  // namespace platform
