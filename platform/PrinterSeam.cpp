#include "PrinterSeam.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>

#include <utility>

namespace platform {
namespace {

PrinterHandler& CurrentHandler() {
  static PrinterHandler handler;
  return handler;
}

}  // namespace

PrinterList InstalledPrinters() {
  if (CurrentHandler().list) return CurrentHandler().list();
  return {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
}

void AimPrinter(QPrinter& printer, const QString& name) {
  if (CurrentHandler().aim) return CurrentHandler().aim(printer, name);
  printer.setOutputFormat(QPrinter::NativeFormat);
  printer.setPrinterName(name);
}

PrinterHandler SetPrinterHandler(PrinterHandler handler) {
  return std::exchange(CurrentHandler(), std::move(handler));
}

PrinterRecorder::PrinterRecorder(PrinterList printers, QString folder)
    : override_({[printers] { return printers; },
                 [this, folder](QPrinter& printer, const QString& name) {
                   const QString file = QDir(folder).filePath(QString("job%1.pdf").arg(jobs_.size() + 1));
                   printer.setOutputFormat(QPrinter::PdfFormat);
                   printer.setOutputFileName(file);
                   jobs_.push_back({name, printer.docName(), file});
                 }}) {}

}  // namespace platform
