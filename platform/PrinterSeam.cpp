/*
 * Lists printers and aims print jobs through a replaceable pair of functions held in a
 * function-local static. Each member falls back separately to Qt when it is empty. CheckPrintJob
 * reads CUPS's last error after a native job. PrinterRecorder installs functions that offer a
 * fixed list and turn each job into a numbered PDF in a folder.
 */
#include "PrinterSeam.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <stdexcept>
#include <utility>

namespace platform {
namespace {

PrinterHandler& CurrentHandler() {
  static PrinterHandler handler;
  return handler;
}

}  // namespace

PrinterList InstalledPrinters() {
  if (CurrentHandler().List) return CurrentHandler().List();
  return {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
}

void AimPrinter(QPrinter& printer, const QString& name) {
  if (CurrentHandler().Aim) return CurrentHandler().Aim(printer, name);
  printer.setOutputFormat(QPrinter::NativeFormat);
  printer.setPrinterName(name);
}

void CheckPrintJob(const QPrinter& printer) {
  // Qt hands a native job to CUPS when its painter ends and drops CUPS's answer, the last one of
  // this thread.
  if (printer.outputFormat() != QPrinter::NativeFormat || cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) return;
  throw std::runtime_error("Cannot print on " + printer.printerName().toStdString() + ": " + cupsLastErrorString());
}

PrinterHandler SetPrinterHandler(PrinterHandler handler) { return std::exchange(CurrentHandler(), std::move(handler)); }

PrinterRecorder::PrinterRecorder(PrinterList printers, QString folder)
    : override_({[printers] { return printers; },
                 [this, folder](QPrinter& printer, const QString& name) {
                   // The number comes from the job count before this job is recorded, so the first
                   // job writes job1.pdf.
                   const QString file = QDir(folder).filePath(QString("job%1.pdf").arg(jobs_.size() + 1));
                   printer.setOutputFormat(QPrinter::PdfFormat);
                   printer.setOutputFileName(file);
                   jobs_.push_back({name, printer.docName(), file});
                 }}) {}

}  // namespace platform
