// The main window with the two print forms, their modal dialogs run through the seam, and printers
// offered through theirs (their jobs become PDF files in a scratch folder).
#pragma once

#include "MainWindowFixture.h"

#include <functional>
#include <memory>

#include "../PdfTools.h"
#include "CodePrintForm.h"
#include "ModalDialogSeam.h"
#include "PdfInstead.h"
#include "PrinterSeam.h"
#include "ReportPreview.h"

class PrintTest : public MainWindowTest {
 protected:
  void TearDown() override {
    delete Form_CodePrint;
    Form_CodePrint = nullptr;
    delete Form_Print;
    Form_Print = nullptr;
    MainWindowTest::TearDown();
  }

  // Offers printers (current: the one jobs go to unless one is named) for the rest of the test.
  void OfferPrinters(const QStringList& names, const QString& current) {
    printers_.reset();
    printers_ = std::make_unique<platform::PrinterRecorder>(platform::PrinterList{names, current},
                                                            QString::fromStdString(dir_.Path().string()));
  }

  // Runs command; the modal dialog it opens is shown, handed to body and closed.
  template <typename Dialog>
  void InDialog(QAction* command, const std::function<void(Dialog&)>& body) {
    modal_.Answer([&body](QDialog& dialog) {
      dialog.show();
      body(static_cast<Dialog&>(dialog));
      dialog.close();
    });
    command->trigger();
  }

  const std::vector<platform::PrinterRecorder::Job>& Jobs() const { return printers_->Jobs(); }

  QString ScratchFile(const std::string& name) const { return QString::fromStdString(dir_.File(name)); }

  platform::ModalDialogRecorder modal_;
  std::unique_ptr<platform::PrinterRecorder> printers_;
};
