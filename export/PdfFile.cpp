/*
 * Gets PDF bytes into an export file through WriteExportFile. PrintToPdfFile aims the printer at a
 * scratch file in a temporary folder, runs the caller's print, reads that file back and writes it
 * to fileName in one piece.
 */
#include "PdfFile.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include "ExportFile.h"

void WritePdfFile(const QString& fileName, const QByteArray& bytes) {
  WriteExportFile(fileName.toStdString(), std::string_view(bytes.constData(), size_t(bytes.size())));
}

void PrintToPdfFile(QPrinter& printer, const QString& fileName, const std::function<void()>& print) {
  QTemporaryDir folder;
  if (!folder.isValid())
    throw ExportError("Cannot write " + fileName.toStdString() + ": " + folder.errorString().toStdString());
  const QString pages = folder.filePath("pages.pdf");
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pages);
  print();
  QFile file(pages);
  // A scratch file that cannot be opened or is empty means print produced no page, and fileName is
  // left untouched.
  if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
    throw ExportError("Cannot write " + fileName.toStdString() + ": no page was printed");
  WritePdfFile(fileName, file.readAll());
}
