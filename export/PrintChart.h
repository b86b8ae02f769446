// Chart printing: the one-page report that carries a chart picture, with its stored template, and
// the pages it prepares.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;
class QPdfDocument;
class QPrinter;

// Design units of the template are pixels of the page at the screen's 96 per inch; a picture's
// pixels are screen pixels as well.
inline constexpr double kReportDesignDpi = 96;

// An object of a report page: a band or a picture. A picture is printed at its own size from the
// object's top-left corner and cut at the object's edges; an object without a picture prints
// nothing (bands and pictures are transparent and frameless).
struct TfrView {
  QString Name;
  QRectF Frame;  // design units
  QImage Picture;
};

struct TfrPage {
  QString Name;
  QPageLayout Layout;
  std::vector<TfrView> Objects;
};

// The chart report as stored: one A4 portrait page without margins holding the title band "Band"
// and the empty picture object "Picture".
struct TfrReport {
  TfrReport();

  QString Title = "Orvane";                                        // the preview's caption and the print job's name
  QString PrinterName = "Microsoft Office Document Image Writer";  // used when installed
  std::vector<TfrPage> Pages;

  // The first object of that name, looking through the pages in order; null when there is none.
  TfrView* FindObject(const QString& name);
};

// Paints page on painter, whose device has dpi dots per inch and whose origin is the page's corner.
void PaintReportPage(QPainter& painter, const TfrPage& page, double dpi);

// Prepares the report's pages: a PDF document with the report's title.
QByteArray PrepareReport(const TfrReport& report);

// The printer a report goes to: its own when installed, otherwise the current one (empty when
// there is none).
QString ReportPrinter(const QString& wanted, const QStringList& installed, const QString& current);

// Prints every page of document on printer (already aimed and named), each page at the size it has
// in the document, rendered at the printer's resolution up to maxDpi (less for a huge page); only
// the painted part of a page is printed, opaque on white. A document without pages, or a job the
// printer does not take, is an error.
void PrintPdfDocument(QPdfDocument& document, QPrinter& printer, double maxDpi = 300);
