// Chart printing: the form that holds the chart report, and the report's preview window, which
// zooms, loads, saves and prints the prepared pages.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QDialog>
#include <QPdfDocument>

#include <memory>

#include "PrintChart.h"

class QAction;
class QPdfView;
class QToolBar;

class TForm_ReportPreview : public QDialog {
  Q_OBJECT
 public:
  // Shows pages (a PDF document) of the report titled title, printed on printerName when installed.
  TForm_ReportPreview(const QString& title, const QString& printerName, const QByteArray& pages,
                      QWidget* parent = nullptr);

  QToolBar* ToolBar;
  QAction* ZoomBtn;  // with the zoom choices as its menu
  QAction* LoadBtn;
  QAction* SaveBtn;
  QAction* PrintBtn;
  QAction* ExitBtn;
  QPdfView* PageView;
  QPdfDocument Document;

  // The PDF document shown.
  const QByteArray& Pages() const { return pages_; }
  // Replaces the pages shown by those of a PDF file; throws when it cannot be read.
  void LoadPages(const QString& fileName);

  void LoadBtnClick();
  void SaveBtnClick();
  // Prints every page on the report's printer, or offers to save them as PDF when none is installed.
  void PrintBtnClick();
  // scale: a zoom factor, or -1 for the whole page and -2 for the page width.
  void ZoomTo(double scale);

 private:
  void ShowPages(const QByteArray& pages);

  QString title_;
  QString printerName_;
  QByteArray pages_;
  std::unique_ptr<QBuffer> buffer_;
};

// Holds the chart report for the run; never shown itself.
class TForm_Print {
 public:
  TfrReport frReport;

  // Prepares the report and shows its preview modally.
  void ShowReport();
};

// The program's chart-printing form; made on first use when start-up has not made it.
extern TForm_Print* Form_Print;
TForm_Print& PrintForm();
