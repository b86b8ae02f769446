// The chart report: one A4 page with the chart picture at its own size from the picture object's
// corner, cut at the object's edges, whatever the resolution it is printed at.
#include "PrintChart.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrinter>

#include <gtest/gtest.h>

#include "../PdfTools.h"
#include "../TestFiles.h"
#include "PdfFile.h"

namespace {

// The picture object's corner on the page, in pixels at 96 per inch.
const QPoint kCorner(15, 43);

// A green picture with a red square in its top-left corner and a blue column at its right edge.
QImage TestPicture(int width, int height) {
  // Each colour marks an edge: the red 10 x 10 square shows the top-left corner, the 6-pixel blue
  // column the right edge.
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::green);
  QPainter painter(&image);
  painter.fillRect(0, 0, 10, 10, Qt::red);
  painter.fillRect(width - 6, 0, 6, height, Qt::blue);
  return image;
}

QString PreparedFile(const ScratchDir& dir, const QImage& picture) {
  TfrReport report;
  // The picture goes into the report's object named Picture, and the prepared report is written as
  // report.pdf in dir.
  report.FindObject("Picture")->Picture = picture;
  const QString file = QString::fromStdString(dir.File("report.pdf"));
  WritePdfFile(file, PrepareReport(report));
  return file;
}

TEST(PrintChartTest, TheReportIsOneA4PageTitledLikeTheReport) {
  ScratchDir dir;
  const QString file = PreparedFile(dir, TestPicture(100, 50));
  EXPECT_EQ(PdfPageCount(file), 1);
  // A4 in points: 210 and 297 mm at 72 per 25.4 mm give 595.28 and 841.89.
  EXPECT_NEAR(PdfPageSize(file).width(), 595.28, 0.5);
  EXPECT_NEAR(PdfPageSize(file).height(), 841.89, 0.5);
  EXPECT_EQ(PdfInfo(file, "Title"), "Orvane");
}

TEST(PrintChartTest, ThePictureIsPrintedAtItsOwnSizeFromTheObjectsCorner) {
  ScratchDir dir;
  // At 96 per inch, A4 renders as 595.28 x 96/72 ≈ 794 by 841.89 x 96/72 ≈ 1123 pixels, so page
  // and picture pixels share one scale.
  const QImage page = RenderPdfPage(PreparedFile(dir, TestPicture(100, 50)), 1, 96);
  EXPECT_EQ(page.size(), QSize(794, 1123));
  const struct {
    const char* Name;
    QPoint At;  // from the object's corner
    QColor Color;
  } probes[] = {
      {"red corner", {0, 0}, Qt::red},
      {"red square's end", {9, 9}, Qt::red},
      {"green body", {50, 25}, Qt::green},
      {"green bottom", {50, 49}, Qt::green},
      {"blue right edge", {99, 25}, Qt::blue},
      {"right of the picture", {101, 25}, Qt::white},
      {"below the picture", {50, 51}, Qt::white},
      {"left of the corner", {-1, 0}, Qt::white},
      {"above the corner", {0, -1}, Qt::white},
  };
  // The 100 x 50 picture covers offsets 0-99 and 0-49. The probes outside it are at 101 and 51,
  // and at -1 before the corner.
  for (const auto& probe : probes) {
    SCOPED_TRACE(probe.Name);
    EXPECT_TRUE(NearColor(page.pixelColor(kCorner + probe.At), probe.Color))
        << page.pixelColor(kCorner + probe.At).name().toStdString();
  }
}

TEST(PrintChartTest, AChartLargerThanTheObjectIsCutAtItsEdges) {
  ScratchDir dir;
  // The picture is not scaled to fit: green reaches the object's last column and row, and the red
  // corner stays at the object's corner.
  const QImage page = RenderPdfPage(PreparedFile(dir, TestPicture(900, 1200)), 1, 96);
  // The object is 721 wide and 1003 high: the picture's blue right edge is cut away.
  EXPECT_TRUE(NearColor(page.pixelColor(kCorner + QPoint(720, 500)), Qt::green));
  EXPECT_TRUE(NearColor(page.pixelColor(kCorner + QPoint(722, 500)), Qt::white));
  EXPECT_TRUE(NearColor(page.pixelColor(kCorner + QPoint(300, 1002)), Qt::green));
  EXPECT_TRUE(NearColor(page.pixelColor(kCorner + QPoint(300, 1004)), Qt::white));
  EXPECT_TRUE(NearColor(page.pixelColor(kCorner + QPoint(2, 2)), Qt::red));
}

TEST(PrintChartTest, APrintedReportKeepsThePageAtThePrintersResolution) {
  ScratchDir dir;
  QPdfDocument document;
  // The prepared PDF is loaded and printed again at high resolution. The probes keep a few pixels
  // from each edge: blue at 97 inside the column 94-99, white at 104 and at -4.
  ASSERT_EQ(document.load(PreparedFile(dir, TestPicture(100, 50))), QPdfDocument::Error::None);
  QPrinter printer(QPrinter::HighResolution);
  const QString printed = QString::fromStdString(dir.File("printed.pdf"));
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(printed);
  PrintPdfDocument(document, printer);
  EXPECT_EQ(PdfPageCount(printed), 1);
  EXPECT_NEAR(PdfPageSize(printed).width(), 595.28, 1);
  const QImage page = RenderPdfPage(printed, 1, 96);
  EXPECT_TRUE(NearColor(page.pixelColor(kCorner + QPoint(2, 2)), Qt::red));
  EXPECT_TRUE(NearColor(page.pixelColor(kCorner + QPoint(97, 25)), Qt::blue));
  EXPECT_TRUE(NearColor(page.pixelColor(kCorner + QPoint(104, 25)), Qt::white));
  EXPECT_TRUE(NearColor(page.pixelColor(kCorner + QPoint(-4, 2)), Qt::white));
}

TEST(PrintChartTest, PrintingADocumentWithoutPagesIsAnErrorAndPrintsNothing) {
  ScratchDir dir;
  const QString printed = QString::fromStdString(dir.File("printed.pdf"));
  QPdfDocument document;  // nothing loaded
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(printed);
  // A document with nothing loaded has no page. Printing must throw this exact message and must
  // not create the output file.
  try {
    PrintPdfDocument(document, printer);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "There is no page to print");
  }
  EXPECT_FALSE(QFile::exists(printed));
}

TEST(PrintChartTest, APrintedDocumentKeepsEachPagesSize) {
  // A loaded document of two pages, A4 and A5 landscape, the second with a black square at 1 inch.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  // A4 is set before the painter starts, so page one is A4. The A5 landscape layout takes effect
  // at newPage, so only page two uses it.
  writer.setPageSize(QPageSize(QPageSize::A4));
  QPainter painter(&writer);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF()));
  writer.newPage();
  const double dpi = writer.resolution();
  // dpi is the writer's own resolution, so the square spans 1 to 1.5 inches. Rendered at 96 per
  // inch that is pixels 96-144, hence black at 110 and white at 90.
  painter.fillRect(QRectF(dpi, dpi, dpi / 2, dpi / 2), Qt::black);
  painter.end();
  buffer.close();
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument document;
  document.load(&buffer);
  ASSERT_EQ(document.pageCount(), 2);

  ScratchDir dir;
  const QString printed = QString::fromStdString(dir.File("printed.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(printed);
  PrintPdfDocument(document, printer);
  EXPECT_EQ(PdfPageCount(printed), 2);
  // pdfinfo reports each page's size in points; A5 landscape is 210 x 148 mm, about 595 x 420.
  const QStringList sizes = QString::fromUtf8(RunPdfTool("pdfinfo", {"-f", "1", "-l", "2", printed}))
                                .split('\n')
                                .filter(QRegularExpression("^Page +[12] size"));
  ASSERT_EQ(sizes.size(), 2);
  EXPECT_TRUE(sizes[0].contains("595 x 842 pts")) << sizes[0].toStdString();
  EXPECT_TRUE(sizes[1].contains("595 x 420 pts")) << sizes[1].toStdString();
  const QImage second = RenderPdfPage(printed, 2, 96);
  EXPECT_TRUE(NearColor(second.pixelColor(110, 110), Qt::black));
  EXPECT_TRUE(NearColor(second.pixelColor(90, 90), Qt::white));
}

TEST(PrintChartTest, TheReportGoesToItsOwnPrinterWhenInstalledElseToTheCurrentOne) {
  const struct {
    const char* Name;
    QStringList Installed;
    QString Current;
    QString Expected;
  } cases[] = {
      {"own printer installed", {"Laser", "Writer"}, "Laser", "Writer"},
      {"own printer missing", {"Laser", "Ink"}, "Ink", "Ink"},
      {"no printer", {}, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // The report's own printer, Writer, is chosen when it is installed, otherwise the current
    // printer. With none installed and no current printer the result is empty.
    EXPECT_EQ(ReportPrinter("Writer", c.Installed, c.Current), c.Expected);
  }
}

}  // namespace
