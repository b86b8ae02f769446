// Printed pages reach a PDF file whole or not at all: a failure leaves an existing file as it was.
#include "PdfFile.h"

#include <sys/stat.h>

#include <QDir>
#include <QPainter>
#include <QPrinter>

#include <gtest/gtest.h>

#include "../PdfTools.h"
#include "../TestFiles.h"
#include "ExportFile.h"

namespace {

TEST(PdfFileTest, APrintedFileReplacesTheOldOneOnlyWhenPrintingAndWritingSucceed) {
  ScratchDir dir;
  const std::string target = dir.File("code.pdf");
  const QString file = QString::fromStdString(target);
  // The target starts with known content, so each failure can be checked to leave it intact.
  WriteBytes(target, "old");
  QPrinter printer(QPrinter::HighResolution);
  const auto printPage = [&] {
    QPainter painter(&printer);
    painter.drawText(100, 100, "printed");
  };
  const struct {
    const char* Name;
    std::function<void()> Print;
  } failures[] = {
      {"printing fails", [] { throw std::runtime_error("the printer broke"); }},
      {"nothing is printed", [] {}},
  };
  // A print callback that throws and one that draws nothing must both throw and keep "old".
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.Name);
    EXPECT_ANY_THROW(PrintToPdfFile(printer, file, failure.Print));
    EXPECT_EQ(ReadBytes(target), "old");
  }
  ::chmod(target.c_str(), 0444);
  EXPECT_THROW(PrintToPdfFile(printer, file, printPage), ExportError);
  EXPECT_EQ(ReadBytes(target), "old");
  ::chmod(target.c_str(), 0644);

  PrintToPdfFile(printer, file, printPage);
  EXPECT_EQ(PdfPageCount(file), 1);
  // After the successful print the directory holds only code.pdf, so nothing written on the way is
  // left behind.
  EXPECT_EQ(QDir(QString::fromStdString(dir.Path().string())).entryList(QDir::Files), QStringList{"code.pdf"});
}

}  // namespace
