// The printers of the system and where a print job goes, behind a seam: the program prints on the
// installed printers, tests offer printers of their own whose jobs become PDF files.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "SeamOverride.h"

class QPrinter;

namespace platform {

struct PrinterList {
  QStringList Names;  // the installed printers
  QString Current;    // the printer jobs go to unless one is named; empty when there is none
};

struct PrinterHandler {
  std::function<PrinterList()> List;
  // Points a printer, already given its document name and page layout, at the named printer.
  std::function<void(QPrinter& printer, const QString& name)> Aim;
};

PrinterList InstalledPrinters();
void AimPrinter(QPrinter& printer, const QString& name);
// Throws when the job just finished on printer did not reach its queue (a queue refusing jobs, a
// scheduler that is gone).
void CheckPrintJob(const QPrinter& printer);

// Installs handler and returns the one it replaces (an empty handler means the system's printers).
PrinterHandler SetPrinterHandler(PrinterHandler handler);

// Offers the given printers while alive; every job aimed at one of them is written as a PDF file
// in folder (job1.pdf, job2.pdf, ...) and recorded.
class PrinterRecorder {
 public:
  struct Job {
    QString Printer;
    QString DocName;
    QString File;
  };

  PrinterRecorder(PrinterList printers, QString folder);

  const std::vector<Job>& Jobs() const { return jobs_; }

 private:
  std::vector<Job> jobs_;
  // Last: the replaced handler is back before the records go.
  SeamOverride<PrinterHandler, SetPrinterHandler> override_;
};

}  // namespace platform
