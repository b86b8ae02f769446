// The main window with the two print forms, printers offered through the seam (their jobs become
// PDF files in a scratch folder) and helpers that read those files.
#pragma once

#include "MainWindowFixture.h"

#include <memory>

#include "../PdfTools.h"
#include "CodePrintForm.h"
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

  const std::vector<platform::PrinterRecorder::Job>& Jobs() const { return printers_->Jobs(); }

  QString ScratchFile(const std::string& name) const { return QString::fromStdString(dir_.File(name)); }

  std::unique_ptr<platform::PrinterRecorder> printers_;
};
