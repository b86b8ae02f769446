/*
 * Builds the code print preview: a toolbar of table-made actions, a preview widget drawing on an
 * A4 portrait printer, and a status bar with a hint panel and a page panel. The preview asks for
 * pages through paintRequested, which prints the editor given to Attach onto the preview's
 * printer. Each show rebuilds the pages, scrolls to the top and goes to page 1. Printing goes to
 * the current printer or to a PDF file and then rebuilds. The zoom state lives in Scale, and
 * ApplyScale applies it to the widget.
 */
#include "CodePrintForm.h"

#include <QAction>
#include <QGraphicsView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <stdexcept>

#include "CommandGuard.h"
#include "FormOnFirstUse.h"
#include "PdfFile.h"
#include "PdfInstead.h"
#include "PrinterSeam.h"
#include "ToolbarIcons.h"

TForm_CodePrint* Form_CodePrint = nullptr;

TForm_CodePrint& CodePrintForm() { return FormOnFirstUse(Form_CodePrint); }

namespace {

using F = TForm_CodePrint;

// One row per toolbar action; CreateActions makes them in this order, while CreateToolBar sets the
// toolbar's order on its own.
const struct {
  // The member that receives the created action, so other code can reach it through its field.
  QAction* F::*Action;
  const char* Caption;
  const char* Hint;  // short text, "|", long text
  ToolIcon Icon;
  QKeySequence Shortcut;
  void (F::*Handler)();
} kActions[] = {
    {&F::FirstCmd, "FirstCmd", "First|Go to first page", ToolIcon::FirstPage, QKeySequence(Qt::ALT | Qt::Key_F),
     &F::FirstCmdExecute},
    {&F::PrevCmd, "PrevCmd", "Previous|Go to previous page", ToolIcon::PreviousPage, QKeySequence(Qt::ALT | Qt::Key_P),
     &F::PrevCmdExecute},
    {&F::NextCmd, "NextCmd", "Next|Go to next page", ToolIcon::NextPage, QKeySequence(Qt::ALT | Qt::Key_N),
     &F::NextCmdExecute},
    {&F::LastCmd, "LastCmd", "Last|Go to last page", ToolIcon::LastPage, QKeySequence(Qt::ALT | Qt::Key_L),
     &F::LastCmdExecute},
    {&F::ZoomCmd, "FitCmd", "Zoom|Zoom In/Out", ToolIcon::Zoom, QKeySequence(Qt::ALT | Qt::Key_Z), &F::ZoomCmdExecute},
    {&F::PrintCmd, "PrintCmd", "Print|Print the document", ToolIcon::PrintChart, QKeySequence(Qt::CTRL | Qt::Key_P),
     &F::PrintCmdExecute},
    {&F::CloseCmd, "CloseCmd", "Close|Close Print Preview", ToolIcon::ClosePreview, QKeySequence(Qt::ALT | Qt::Key_C),
     &F::CloseCmdExecute},
};

// The zoom choices of PopupMenu1 by caption and tag; a tag of 0 is a separator.
const struct {
  const char* Caption;
  // The tag is handed to Fitto1Click when the choice is picked.
  int Tag;
} kZoomChoices[] = {{"Whole page", -1}, {"Page width", -2}, {nullptr, 0},  {"25%", 25},
                    {"50%", 50},        {"100%", 100},      {"200%", 200}, {"400%", 400}};

// A hint's short part is the tooltip, its long part the status text.
void SetHint(QAction* action, const QString& hint) {
  // Example: "First|Go to first page" gives the tooltip "First" and the status text "Go to first
  // page". Without a "|", the status text is empty.
  action->setToolTip(hint.section('|', 0, 0));
  action->setStatusTip(hint.section('|', 1));
}

}  // namespace

TForm_CodePrint::TForm_CodePrint(QWidget* parent) : QDialog(parent) {
  setObjectName("Form_CodePrint");
  setWindowTitle("Orvane code preview");
  // Not full page, so the layout's margins apply.
  SynEditPrint.setFullPage(false);
  SynEditPrint.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kCodePrintMargins, QPageLayout::Millimeter));
  SynEditPrint.setColorMode(QPrinter::Color);
  CreateActions();
  CreateToolBar();
  SynEditPrintPreview = new QPrintPreviewWidget(&SynEditPrint, this);
  // The printer the signal supplies is ignored; the text always goes onto SynEditPrint, which is
  // the printer the preview was made with.
  connect(SynEditPrintPreview, &QPrintPreviewWidget::paintRequested, this, [this] { PrintText(SynEditPrint); });
  connect(SynEditPrintPreview, &QPrintPreviewWidget::previewChanged, this, &F::SynEditPrintPreviewPreviewPage);
  // Mouse presses on each page view reach eventFilter, which turns them into zoom steps.
  for (QGraphicsView* view : SynEditPrintPreview->findChildren<QGraphicsView*>())
    view->viewport()->installEventFilter(this);
  StatusBar = new QStatusBar(this);
  StatusBar->setSizeGripEnabled(false);
  const int widths[2] = {400, 100};
  for (int i = 0; i < 2; ++i) {
    StatusPanel[i] = new QLabel(this);
    StatusPanel[i]->setFixedWidth(widths[i]);
    StatusBar->addWidget(StatusPanel[i]);
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(ToolBar1);
  layout->addWidget(SynEditPrintPreview, 1);
  layout->addWidget(StatusBar);
  // CreateActions and CreateToolBar must run before this, since ToolBar1 and the actions are used
  // here.
  ApplyScale(Scale);
  // Built once now, empty, so that showing the widget does not build the pages before FormShow does.
  SynEditPrintPreview->updatePreview();
}

void TForm_CodePrint::CreateActions() {
  for (const auto& spec : kActions) {
    auto* action = new QAction(MakeToolIcon(spec.Icon), spec.Caption, this);
    action->setObjectName(spec.Caption);
    action->setShortcut(spec.Shortcut);
    SetHint(action, spec.Hint);
    auto handler = spec.Handler;
    // Each handler runs guarded, so an exception thrown inside it is reported rather than escaping
    // the slot.
    connect(action, &QAction::triggered, this, [this, handler] { platform::RunGuarded([&] { (this->*handler)(); }); });
    this->*spec.Action = action;
  }
  PopupMenu1 = new QMenu(this);
  for (const auto& choice : kZoomChoices) {
    if (!choice.Caption) {
      PopupMenu1->addSeparator();
      continue;
    }
    // The tag is captured by value, so each menu entry keeps its own tag.
    connect(PopupMenu1->addAction(choice.Caption), &QAction::triggered, this,
            [this, tag = choice.Tag] { Fitto1Click(tag); });
  }
}

void TForm_CodePrint::CreateToolBar() {
  ToolBar1 = new QToolBar(this);
  ToolBar1->setIconSize(QSize(17, 17));
  ToolBar1->setContentsMargins(5, 0, 0, 0);
  for (QAction* action : {FirstCmd, PrevCmd, NextCmd, LastCmd}) ToolBar1->addAction(action);
  ToolBar1->addSeparator();
  ToolBar1->addAction(ZoomCmd);
  // In menu-button mode, clicking the button runs ZoomCmd and its arrow opens the zoom choices.
  ToolButton3 = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(ZoomCmd));
  ToolButton3->setMenu(PopupMenu1);
  ToolButton3->setPopupMode(QToolButton::MenuButtonPopup);
  ToolBar1->addSeparator();
  ToolBar1->addAction(PrintCmd);
  ToolBar1->addSeparator();
  ToolBar1->addAction(CloseCmd);
  // Only real buttons get the fixed size; separators are skipped.
  for (QAction* action : ToolBar1->actions())
    if (QWidget* button = ToolBar1->widgetForAction(action); button && !action->isSeparator())
      button->setFixedSize(24, 23);
}

// The new editor's text appears only on the next rebuild, such as the next show.
void TForm_CodePrint::Attach(QsciScintilla* editor, const QString& docName) {
  editor_ = editor;
  docName_ = docName;
}

void TForm_CodePrint::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Guarded, so a failed rebuild is reported while the dialog still opens.
  platform::RunGuarded([this] { FormShow(); });
}

void TForm_CodePrint::FormShow() {
  Rebuild();
  // The preview keeps its scroll position over a rebuild and scrolls only when the page number
  // changes: start from the top left, so that page 1 shows from its top whatever was shown before.
  for (QGraphicsView* view : SynEditPrintPreview->findChildren<QGraphicsView*>())
    for (QScrollBar* bar : {view->verticalScrollBar(), view->horizontalScrollBar()}) bar->setValue(bar->minimum());
  GoToPage(1);
  const QString printer = platform::InstalledPrinters().Current;
  // Without a printer, the Print hint is left as it was.
  if (!printer.isEmpty()) SetHint(PrintCmd, "Print (" + printer + ")|Print the document on " + printer);
}

void TForm_CodePrint::Rebuild() {
  Scale = RebuiltScale(Scale);
  // updatePreview emits paintRequested, which runs PrintText to lay out the pages again.
  SynEditPrintPreview->updatePreview();
  SynEditPrintPreviewPreviewPage();
}

void TForm_CodePrint::PrintText(QsciPrinter& printer) {
  // Without an editor, the preview has no text to show.
  if (!editor_) return;
  // Text in the highlighter's colours on white paper, without the editor's right edge and line numbers.
  editor_->SendScintilla(QsciScintillaBase::SCI_SETPRINTCOLOURMODE, QsciScintillaBase::SC_PRINT_COLOURONWHITE);
  // The edge mode and gutter width are put back before a failed print throws, so the editor keeps
  // its look either way.
  const QsciScintilla::EdgeMode edge = editor_->edgeMode();
  const int gutter = editor_->marginWidth(0);
  editor_->setEdgeMode(QsciScintilla::EdgeNone);
  editor_->setMarginWidth(0, 0);
  const bool printed = printer.printRange(editor_);
  editor_->setEdgeMode(edge);
  editor_->setMarginWidth(0, gutter);
  if (!printed) throw std::runtime_error("Cannot print the code on " + printer.printerName().toStdString());
}

void TForm_CodePrint::GoToPage(int page) {
  // Example: 0 pages gives the range 1 to 1, so page 1. A page of 9 with 5 pages goes to 5, and
  // page 0 goes to 1.
  SynEditPrintPreview->setCurrentPage(std::clamp(page, 1, std::max(SynEditPrintPreview->pageCount(), 1)));
  SynEditPrintPreviewPreviewPage();
}

void TForm_CodePrint::FirstCmdExecute() { GoToPage(1); }
void TForm_CodePrint::PrevCmdExecute() { GoToPage(SynEditPrintPreview->currentPage() - 1); }
void TForm_CodePrint::NextCmdExecute() { GoToPage(SynEditPrintPreview->currentPage() + 1); }
void TForm_CodePrint::LastCmdExecute() { GoToPage(SynEditPrintPreview->pageCount()); }
// This does the same as choosing "Whole page", since both pass tag -1 to ZoomChoice.
void TForm_CodePrint::ZoomCmdExecute() { ApplyScale(ZoomChoice(Scale, -1)); }
void TForm_CodePrint::CloseCmdExecute() { close(); }
void TForm_CodePrint::Fitto1Click(int tag) { ApplyScale(ZoomChoice(Scale, tag)); }

void TForm_CodePrint::SynEditPrintPreviewMouseDown(Qt::MouseButton button) {
  // The left button passes true; any other button passes false.
  ApplyScale(MouseZoom(Scale, button == Qt::LeftButton));
}

void TForm_CodePrint::ApplyScale(PreviewScale scale) {
  Scale = scale;
  switch (scale.Mode) {
    case PreviewScaleMode::WholePage: SynEditPrintPreview->fitInView(); break;
    case PreviewScaleMode::PageWidth: SynEditPrintPreview->fitToWidth(); break;
    case PreviewScaleMode::UserScaled: SynEditPrintPreview->setZoomFactor(scale.Percent / 100.0); break;
  }
}

void TForm_CodePrint::PrintCmdExecute() {
  const QString printer = platform::InstalledPrinters().Current;
  // A job of its own copies the preview's page layout, so printing leaves SynEditPrint untouched.
  QsciPrinter job(QPrinter::HighResolution);
  job.setPageLayout(SynEditPrint.pageLayout());
  job.setColorMode(QPrinter::Color);
  job.setDocName(docName_);
  if (printer.isEmpty()) {
    const QString fileName = AskPdfInsteadOfPrinter();
    // An empty file name means the user declined, and nothing is written.
    if (!fileName.isEmpty()) PrintToPdfFile(job, fileName, [&] { PrintText(job); });
  } else {
    platform::AimPrinter(job, printer);
    PrintText(job);
    platform::CheckPrintJob(job);
  }
  // The rebuild runs after printing or declining. An exception from PrintText skips it.
  Rebuild();
}

void TForm_CodePrint::ApplicationEvents1Hint(const QString& hint) { StatusPanel[0]->setText("  " + hint); }

void TForm_CodePrint::SynEditPrintPreviewPreviewPage() {
  StatusPanel[1]->setText(" Page: " + QString::number(SynEditPrintPreview->currentPage()));
}

bool TForm_CodePrint::event(QEvent* event) {
  // Status tips from hovered actions arrive here and are consumed, so they go no further up.
  if (event->type() == QEvent::StatusTip) {
    ApplicationEvents1Hint(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QDialog::event(event);
}

bool TForm_CodePrint::eventFilter(QObject* watched, QEvent* event) {
  // Every press on a page view is consumed, so the view itself never sees it.
  if (event->type() == QEvent::MouseButtonPress) {
    SynEditPrintPreviewMouseDown(static_cast<QMouseEvent*>(event)->button());
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
