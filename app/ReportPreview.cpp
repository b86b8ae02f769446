/*
 * Shows prepared report pages, a PDF document held as bytes, in a modal preview with zoom, load,
 * save and print actions. The bytes stay in pages_ for saving and printing. Document reads them
 * through a QBuffer kept in buffer_. Toolbar actions with handlers run inside RunGuarded, so an
 * exception from loading, saving or printing is reported rather than leaving the slot.
 */
#include "ReportPreview.h"

#include <QMenu>
#include <QPdfView>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

#include "CommandGuard.h"
#include "FormOnFirstUse.h"
#include "ModalDialogSeam.h"
#include "PdfFile.h"
#include "PdfInstead.h"
#include "PrinterSeam.h"
#include "RegularFile.h"
#include "ToolbarIcons.h"

TForm_Print* Form_Print = nullptr;

TForm_Print& PrintForm() { return FormOnFirstUse(Form_Print); }

void TForm_Print::ShowReport() {
  TForm_ReportPreview preview(frReport.Title, frReport.PrinterName, PrepareReport(frReport));
  platform::ShowModalDialog(preview);
}

namespace {

// The zoom choices of the preview: a factor, or -1 for the whole page and -2 for the page width.
const struct {
  const char* Caption;
  double Scale;
} kZoomChoices[] = {{"Page width", -2}, {"Whole page", -1}, {"200%", 2},  {"150%", 1.5},
                    {"100%", 1},        {"75%", 0.75},      {"50%", 0.5}, {"25%", 0.25}};

}  // namespace

TForm_ReportPreview::TForm_ReportPreview(const QString& title, const QString& printerName, const QByteArray& pages,
                                         QWidget* parent)
    : QDialog(parent), title_(title), printerName_(printerName) {
  setObjectName("ReportPreview");
  setWindowTitle("Preview - " + title);
  resize(900, 1000);
  ToolBar = new QToolBar(this);
  ToolBar->setIconSize(QSize(17, 17));
  ToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // A null handler leaves the action unconnected: Exit connects to close itself, and Zoom acts
  // only through its menu.
  const auto add = [this](ToolIcon icon, const char* caption, void (TForm_ReportPreview::*handler)()) {
    QAction* action = ToolBar->addAction(MakeToolIcon(icon), caption);
    if (handler)
      connect(action, &QAction::triggered, this,
              [this, handler] { platform::RunGuarded([&] { (this->*handler)(); }); });
    return action;
  };
  ZoomBtn = add(ToolIcon::Zoom, "Zoom", nullptr);
  auto* zoomMenu = new QMenu(this);
  for (const auto& choice : kZoomChoices)
    connect(zoomMenu->addAction(choice.Caption), &QAction::triggered, this,
            [this, scale = choice.Scale] { ZoomTo(scale); });
  ZoomBtn->setMenu(zoomMenu);
  // InstantPopup makes a click on Zoom open the menu at once, because the action has no handler of
  // its own.
  qobject_cast<QToolButton*>(ToolBar->widgetForAction(ZoomBtn))->setPopupMode(QToolButton::InstantPopup);
  LoadBtn = add(ToolIcon::Open, "Load", &TForm_ReportPreview::LoadBtnClick);
  SaveBtn = add(ToolIcon::Save, "Save", &TForm_ReportPreview::SaveBtnClick);
  PrintBtn = add(ToolIcon::PrintChart, "Print", &TForm_ReportPreview::PrintBtnClick);
  ExitBtn = add(ToolIcon::ClosePreview, "Exit", nullptr);
  connect(ExitBtn, &QAction::triggered, this, &QDialog::close);
  PageView = new QPdfView(this);
  PageView->setPageMode(QPdfView::PageMode::MultiPage);
  // Document is a member, so the address given to the view stays valid for the dialog's life.
  PageView->setDocument(&Document);
  PageView->setBackgroundRole(QPalette::Dark);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(ToolBar);
  layout->addWidget(PageView);
  ShowPages(pages);
}

void TForm_ReportPreview::ShowPages(const QByteArray& pages) {
  // The new buffer is loaded before it replaces buffer_, so the old buffer is freed only after
  // Document has switched to the new one.
  auto buffer = std::make_unique<QBuffer>();
  buffer->setData(pages);
  buffer->open(QIODevice::ReadOnly);
  Document.load(buffer.get());
  pages_ = pages;
  buffer_ = std::move(buffer);
}

void TForm_ReportPreview::LoadPages(const QString& fileName) {
  // Read first: a pipe or a device is refused before the document reader could wait on it.
  const std::string bytes = platform::ReadRegularFile(fileName.toStdString());
  // A file that is no PDF document leaves the pages shown as they were.
  QPdfDocument probe;
  // A throwaway document checks the file, so a file that fails the check leaves Document and
  // pages_ untouched.
  if (probe.load(fileName) != QPdfDocument::Error::None)
    throw std::runtime_error("Cannot load the report file " + fileName.toStdString() +
                             ": it cannot be read as a PDF document");
  ShowPages(QByteArray(bytes.data(), qsizetype(bytes.size())));
}

void TForm_ReportPreview::LoadBtnClick() {
  const QStringList chosen = platform::ShowFileDialog(PdfFileDialog(platform::FileDialogKind::Open, "Load report"));
  if (!chosen.isEmpty()) LoadPages(chosen.first());
}

void TForm_ReportPreview::SaveBtnClick() {
  const QStringList chosen = platform::ShowFileDialog(PdfFileDialog(platform::FileDialogKind::Save, "Save report"));
  // Writes the bytes currently shown, which are the loaded file's after a Load.
  if (!chosen.isEmpty()) WritePdfFile(chosen.first(), pages_);
}

void TForm_ReportPreview::PrintBtnClick() {
  const platform::PrinterList printers = platform::InstalledPrinters();
  const QString printer = ReportPrinter(printerName_, printers.Names, printers.Current);
  // An empty printer name from ReportPrinter leads to the PDF offer instead of printing.
  if (printer.isEmpty()) {
    const QString fileName = AskPdfInsteadOfPrinter();
    if (!fileName.isEmpty()) WritePdfFile(fileName, pages_);
    return;
  }
  QPrinter job(QPrinter::HighResolution);
  job.setDocName(title_);
  platform::AimPrinter(job, printer);
  PrintPdfDocument(Document, job);
  platform::CheckPrintJob(job);
}

void TForm_ReportPreview::ZoomTo(double scale) {
  // Exact comparison works because the sentinels come straight from the kZoomChoices constants.
  if (scale == -1) {
    PageView->setZoomMode(QPdfView::ZoomMode::FitInView);
  } else if (scale == -2) {
    PageView->setZoomMode(QPdfView::ZoomMode::FitToWidth);
  } else {
    PageView->setZoomMode(QPdfView::ZoomMode::Custom);
    PageView->setZoomFactor(scale);
  }
}
