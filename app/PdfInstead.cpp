#include "PdfInstead.h"

#include <QStringList>

#include "MessageSeam.h"

platform::FileDialogRequest PdfFileDialog(platform::FileDialogRequest::Kind kind, const QString& title) {
  platform::FileDialogRequest dialog;
  dialog.kind = kind;
  dialog.title = title;
  dialog.filters = {{"PDF files (*.pdf)", "*.pdf"}};
  dialog.defaultExtension = "pdf";
  return dialog;
}

QString AskPdfInsteadOfPrinter() {
  const platform::MessageAnswer answer = platform::ShowMessageBox(
      {kNoPrinterText, "Confirm", platform::MessageButtons::YesNo, platform::MessageIcon::Question});
  if (answer != platform::MessageAnswer::Yes) return {};
  const QStringList chosen =
      platform::ShowFileDialog(PdfFileDialog(platform::FileDialogRequest::Kind::Save, "Save as PDF"));
  return chosen.isEmpty() ? QString() : chosen.first();
}
