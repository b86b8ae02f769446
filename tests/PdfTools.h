// Reading PDF files in tests through poppler's command-line tools: page count, page size, words
// with their boxes, and pages rendered to images.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <stdexcept>
#include <vector>

// Runs a poppler tool and returns its standard output; throws when it fails.
inline QByteArray RunPdfTool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    throw std::runtime_error(
        (tool + " " + arguments.join(' ') + " failed: " + process.readAllStandardError()).toStdString());
  return process.readAllStandardOutput();
}

// The value of one line of pdfinfo ("Pages", "Title", "Page size").
inline QString PdfInfo(const QString& file, const QString& key) {
  const QString info = QString::fromUtf8(RunPdfTool("pdfinfo", {file}));
  const QRegularExpression line("^" + QRegularExpression::escape(key) + ":\\s*(.*)$",
                                QRegularExpression::MultilineOption);
  return line.match(info).captured(1).trimmed();
}

inline int PdfPageCount(const QString& file) { return PdfInfo(file, "Pages").toInt(); }

// The first page's size in points.
inline QSizeF PdfPageSize(const QString& file) {
  const QRegularExpression size("([0-9.]+) x ([0-9.]+) pts");
  const QRegularExpressionMatch match = size.match(PdfInfo(file, "Page size"));
  return {match.captured(1).toDouble(), match.captured(2).toDouble()};
}

struct PdfWord {
  int Page;  // from 1
  QString Text;
  QRectF Box;  // points, from the page's top-left corner
};

inline std::vector<PdfWord> PdfWords(const QString& file) {
  const QString html = QString::fromUtf8(RunPdfTool("pdftotext", {"-bbox", file, "-"}));
  std::vector<PdfWord> words;
  int page = 0;
  const QRegularExpression item(
      "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
  for (const QRegularExpressionMatch& m : item.globalMatch(html)) {
    if (m.captured(0).startsWith("<page")) {
      ++page;
      continue;
    }
    const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
    const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
    words.push_back({page, m.captured(5), QRectF(topLeft, bottomRight)});
  }
  return words;
}

// One page rendered at dpi dots per inch.
inline QImage RenderPdfPage(const QString& file, int page, int dpi) {
  QTemporaryDir dir;
  const QString prefix = dir.filePath("page");
  RunPdfTool("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page),
                          "-singlefile", file, prefix});
  QImage image(prefix + ".png");
  if (image.isNull()) throw std::runtime_error("pdftoppm wrote no image of " + file.toStdString());
  return image.convertToFormat(QImage::Format_RGB32);
}

// Whether two colours differ by at most tolerance in each channel.
inline bool NearColor(QColor a, QColor b, int tolerance = 40) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}
