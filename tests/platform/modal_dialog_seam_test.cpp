/*
 * Checks that ModalDialogRecorder takes the place of the modal runner. Each ShowModalDialog runs
 * the next scripted step on the dialog, records the dialog's object name and returns its result,
 * or Rejected once the steps run out. A destroyed recorder puts the previous runner back.
 */
#include "ModalDialogSeam.h"

#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace platform;

TEST(ModalDialogSeam, RecorderRunsTheScriptedStepsInOrderThenRejects) {
  ModalDialogRecorder recorder;
  QDialog dialog;
  dialog.setObjectName("Form_Test");
  auto* edit = new QLineEdit(&dialog);
  // The step works on the dialog itself, so the text it types is still there after the call.
  recorder.Answer([edit](QDialog& shown) {
    edit->setText("typed");
    shown.accept();
  });
  recorder.Answer([](QDialog& shown) { shown.reject(); });
  EXPECT_EQ(ShowModalDialog(dialog), QDialog::Accepted);
  EXPECT_EQ(edit->text(), "typed");
  EXPECT_EQ(ShowModalDialog(dialog), QDialog::Rejected);
  // No step left: the dialog is closed as by Cancel, even after an accepted run.
  dialog.setResult(QDialog::Accepted);
  EXPECT_EQ(ShowModalDialog(dialog), QDialog::Rejected);
  EXPECT_EQ(recorder.Shown(), (std::vector<QString>{"Form_Test", "Form_Test", "Form_Test"}));
}

TEST(ModalDialogSeam, RecorderRestoresTheRunnerItReplaced) {
  ModalDialogRecorder outer;
  outer.Answer([](QDialog& shown) { shown.accept(); });
  {
    ModalDialogRecorder inner;
    QDialog dialog;
    // The inner recorder has no steps, so it rejects even though the outer one has an accepting
    // step waiting.
    EXPECT_EQ(ShowModalDialog(dialog), QDialog::Rejected);
    EXPECT_EQ(inner.Shown().size(), 1u);
  }
  QDialog dialog;
  EXPECT_EQ(ShowModalDialog(dialog), QDialog::Accepted);
  // The outer step was never used by the inner call, so it is still there and accepts here.
  EXPECT_EQ(outer.Shown().size(), 1u);
}
