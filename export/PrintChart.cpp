#include "PrintChart.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// The most pixels a page is rendered with for printing (an A2 page at 300 dpi has 35 million).
constexpr double kMaxPagePixels = 36e6;

// The smallest rectangle holding every pixel of image that is not fully transparent.
QRect PaintedArea(const QImage& image) {
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(row[x]) != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = y;
      }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The painted part of a rendered page, opaque on white.
QImage OnWhite(const QImage& page, const QRect& painted) {
  QImage pixels(painted.size(), QImage::Format_RGB32);
  pixels.fill(Qt::white);
  QPainter painter(&pixels);
  painter.drawImage(QPoint(0, 0), page, painted);
  return pixels;
}

}  // namespace

TfrReport::TfrReport() {
  TfrPage page;
  page.Name = "Page1";
  page.Layout =
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  page.Objects = {{"Band", QRectF(0, 36, 758, 1020), {}}, {"Picture", QRectF(15, 43, 721, 1003), {}}};
  Pages.push_back(page);
}

TfrView* TfrReport::FindObject(const QString& name) {
  for (TfrPage& page : Pages)
    for (TfrView& object : page.Objects)
      if (object.Name == name) return &object;
  return nullptr;
}

void PaintReportPage(QPainter& painter, const TfrPage& page, double dpi) {
  const double scale = dpi / kReportDesignDpi;
  // A chart's thin lines and small text keep their edges: no lossy compression in PDF output.
  painter.setRenderHint(QPainter::LosslessImageRendering);
  for (const TfrView& object : page.Objects) {
    if (object.Picture.isNull()) continue;
    // The part of the picture that fits the object, from its top-left corner.
    const QRect shown =
        object.Picture.rect().intersected(QRect(0, 0, int(object.Frame.width()), int(object.Frame.height())));
    const QRectF target(object.Frame.topLeft() * scale, QSizeF(shown.size()) * scale);
    painter.drawImage(target, object.Picture, shown);
  }
}

QByteArray PrepareReport(const TfrReport& report) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setTitle(report.Title);
  QPainter painter;
  for (size_t i = 0; i < report.Pages.size(); ++i) {
    const TfrPage& page = report.Pages[i];
    writer.setPageLayout(page.Layout);
    if (i == 0 ? !painter.begin(&writer) : !writer.newPage())
      throw std::runtime_error("Cannot prepare the report page " + page.Name.toStdString());
    PaintReportPage(painter, page, writer.resolution());
  }
  painter.end();
  return bytes;
}

QString ReportPrinter(const QString& wanted, const QStringList& installed, const QString& current) {
  return installed.contains(wanted) ? wanted : current;
}

void PrintPdfDocument(QPdfDocument& document, QPrinter& printer, double maxDpi) {
  if (document.pageCount() == 0) throw std::runtime_error("There is no page to print");
  QPainter painter;
  printer.setFullPage(true);
  for (int i = 0; i < document.pageCount(); ++i) {
    const QSizeF points = document.pagePointSize(i);
    printer.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
    if (i == 0 ? !painter.begin(&printer) : !printer.newPage())
      throw std::runtime_error("Cannot print page " + std::to_string(i + 1) + " on " +
                               printer.printerName().toStdString());
    // However large a page is, its picture stays within kMaxPagePixels.
    const double inches = points.width() / 72 * points.height() / 72;
    const double dpi = std::min({double(printer.resolution()), maxDpi, std::sqrt(kMaxPagePixels / inches)});
    const QImage image =
        document.render(i, (points * dpi / 72).toSize()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) throw std::runtime_error("Cannot render page " + std::to_string(i + 1) + " for printing");
    // Only what the page paints goes to the printer, opaque: a page-sized picture with a transparent
    // outside would print the edges of its mask.
    const QRect painted = PaintedArea(image);
    if (painted.isEmpty()) continue;
    const double toPrinter = printer.resolution() / dpi;
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(QRectF(QPointF(painted.topLeft()) * toPrinter, QSizeF(painted.size()) * toPrinter),
                      OnWhite(image, painted));
  }
  if (!painter.end()) throw std::runtime_error("Cannot finish the print job on " + printer.printerName().toStdString());
}
