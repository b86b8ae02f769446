/*
 * Builds the file-dialog request for PDF files, and asks, when no printer is installed, whether to
 * save the pages as PDF instead. It returns the chosen name, or empty on No or Cancel.
 */
#include "PdfInstead.h"

#include <QStringList>

#include "MessageSeam.h"

platform::FileDialogRequest PdfFileDialog(platform::FileDialogKind kind, const QString& title) {
  platform::FileDialogRequest dialog;
  dialog.Kind = kind;
  dialog.Title = title;
  dialog.Filters = {{"PDF files (*.pdf)", "*.pdf"}};
  dialog.DefaultExtension = "pdf";
  return dialog;
}

QString AskPdfInsteadOfPrinter() {
  const platform::MessageAnswer answer = platform::ShowMessageBox(
      {kNoPrinterText, "Confirm", platform::MessageButtons::YesNo, platform::MessageIcon::Question});
  if (answer != platform::MessageAnswer::Yes) return {};
  const QStringList chosen = platform::ShowFileDialog(PdfFileDialog(platform::FileDialogKind::Save, "Save as PDF"));
  // Only the first chosen name is used.
  return chosen.isEmpty() ? QString() : chosen.first();
}
