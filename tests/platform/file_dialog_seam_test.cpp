/*
 * Checks how a FileFilter becomes a Qt name filter, and that a non-native QFileDialog with hidden
 * filter details shows each label without its pattern group. It also checks that the file-dialog
 * and desktop recorders answer in place of the real dialog and the desktop opener.
 */
#include "FileDialogSeam.h"

#include <QComboBox>
#include <QFileDialog>

#include <gtest/gtest.h>

#include "DesktopSeam.h"

using namespace platform;

// PrintTo in Qt's namespace lets gtest print QString values in its failure messages, found through
// argument-dependent lookup.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }
QT_END_NAMESPACE

// Labels that carry brackets of their own show in the dialog as they are (the dialog only folds
// runs of blanks), with the patterns in a group the dialog hides.
TEST(FileDialogSeam, LabelsWithBracketsShowUnchangedAndKeepTheirPatterns) {
  const FileFilter filter{"all support file  (*.c,*.cpp,*.pas,*.dpr,*.php)", "*.c;*.cpp;*.java;*.php"};
  // The label is kept whole, with its own bracket, and the semicolon-separated patterns become one
  // space-separated group after it.
  EXPECT_EQ(QtNameFilter(filter), "all support file  (*.c,*.cpp,*.pas,*.dpr,*.php) (*.c *.cpp *.java *.php)");
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setNameFilters({QtNameFilter(filter), QtNameFilter({"all file(*.*)", "*.*"})});
  auto* combo = dialog.findChild<QComboBox*>("fileTypeCombo");
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->itemText(0), filter.Label.simplified());
  EXPECT_EQ(combo->itemText(1), "all file(*.*)");
}

TEST(FileDialogSeam, RecorderAnswersInOrderThenCancels) {
  FileDialogRecorder recorder;
  recorder.Answer({"/tmp/a.php", "/tmp/b.php"});
  FileDialogRequest request;
  request.Multiple = true;
  EXPECT_EQ(ShowFileDialog(request), (QStringList{"/tmp/a.php", "/tmp/b.php"}));
  // Only one answer was scripted, so the second call gets an empty list, as from Cancel.
  EXPECT_TRUE(ShowFileDialog(request).isEmpty());
  EXPECT_EQ(recorder.Requests().size(), 2u);
}

TEST(DesktopSeam, RecorderKeepsTheAddressesAndOpensNothing) {
  DesktopRecorder recorder;
  // The recorder keeps the address and reports success without opening anything.
  EXPECT_TRUE(OpenWithDesktop(QUrl("https://example.org/")));
  ASSERT_EQ(recorder.Opened().size(), 1u);
  EXPECT_EQ(recorder.Opened()[0], QUrl("https://example.org/"));
}
