/*
 * Implements the main window, which holds a QMdiArea of TForm_View sub-windows and sends most
 * commands to the active view or to every view. Views() is the list all these commands walk:
 * newest-activated first, without windows flagged Closing. ActiveView, FindView, saving, closing,
 * tiling and redrawing all build on it. Opening runs OpenFiles, then ExpandProjectFiles, then
 * OpenFile, which reuses a window that already has the file. The settings file is loaded once, on
 * the first show.
 */
#include "Main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QUrl>

#include "About.h"
#include "CodeView.h"
#include "CommandGuard.h"
#include "DesktopSeam.h"
#include "MessageSeam.h"
#include "ModalDialogSeam.h"
#include "MyOption.h"
#include "OpenFileList.h"
#include "OpenPipeline.h"
#include "ProductInfo.h"
#include "Settings.h"
#include "SysVars.h"
#include "WindowArrange.h"
#include "ZoomSteps.h"

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  // The trailing "/" lets callers append names directly, as ToolButton_HelpClick does with AppDir
  // + "Help.chm".
  AppDir = QDir(QCoreApplication::applicationDirPath()).absolutePath().toStdString() + "/";
  setObjectName("MainForm");
  mdiArea_ = new QMdiArea(this);
  mdiArea_->setBackground(palette().brush(QPalette::Base));
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdiArea_);
  // CreateActions must come first: CreateMenus and CreateToolBar read the action fields it fills,
  // which hold no action before it runs.
  CreateActions();
  CreateMenus();
  CreateToolBar();
  Form_Options = new TForm_Options(this);
  // Each time the user comes back to the program from another one, a check for files changed on
  // disk is queued.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) ScheduleFileCheck();
  });
}

// Reverses Qt's order, so windows activated A, then B, then C come back as C, B, A. qobject_cast
// drops any sub-window that is not a TForm_View.
QList<TForm_View*> TMainForm::Views() const {
  QList<TForm_View*> views;
  // Qt lists the least recently activated window first.
  const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList(QMdiArea::ActivationHistoryOrder);
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (auto* view = qobject_cast<TForm_View*>(*it); view && !view->Closing) views << view;
  return views;
}

// Uses the area's active sub-window when there is one that is not closing; otherwise it falls back
// to the most recently activated view.
TForm_View* TMainForm::ActiveView() const {
  if (auto* view = qobject_cast<TForm_View*>(mdiArea_->activeSubWindow()); view && !view->Closing) return view;
  const QList<TForm_View*> views = Views();
  return views.isEmpty() ? nullptr : views.first();
}

// A window with an empty FileName never matches, so an unnamed window is never reused for an open.
TForm_View* TMainForm::FindView(const QString& fileName) const {
  for (TForm_View* view : Views())
    if (!view->FileName.isEmpty() && SameSourceFile(view->FileName, fileName)) return view;
  return nullptr;
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // showEvent runs on every show, such as a restore after minimizing; shown_ limits the title,
  // About labels and settings load to the first show.
  if (shown_) return;
  shown_ = true;
  setWindowTitle(ProductName);
  TForm_About& about = AboutForm();
  about.Label_Name->setText(ProductName);
  about.Label_Ver->setText(ProductVersion);
  about.Label_Mail->setText(SupportMailAddress);
  about.Label_Website->setText(HomePageAddress);
  LoadMainIni(MainIniPath());
}

platform::FileDialogRequest TMainForm::OpenDialog() {
  platform::FileDialogRequest dialog;
  dialog.Kind = platform::FileDialogKind::Open;
  dialog.Title = "Open";
  dialog.Multiple = true;
  // Each pair is a label and its semicolon-separated patterns; the first pair is the filter the
  // dialog starts with.
  dialog.Filters = {
      {"all support file  (*.c,*.cpp,*.pas,*.dpr,*.php)", "*.c;*.cpp;*.java;*.cs;*.pas;*.dpr;*.dsp;*.php"},
      {"C file (*.cpp,*.c)", "*.c;*.cpp"},
      {"Java file (*.java)", "*.java"},
      {"C# file (*.cs)", "*.cs"},
      {"Pascal file(*.pas,*.dpr)", "*.pas;*.dpr"},
      {"VC project(*.dsp)", "*.dsp"},
      {"PHP file(*.php)", "*.php"},
      {"all file(*.*)", "*.*"}};
  return dialog;
}

void TMainForm::MenuItem_OpenClick() {
  const QStringList chosen = platform::ShowFileDialog(OpenDialog());
  // An empty list means the dialog was cancelled, and nothing opens.
  if (!chosen.isEmpty()) OpenFiles(chosen);
}

void TMainForm::OpenFiles(const QStringList& chosen) {
  for (const QString& name : chosen) {
    // A project that cannot be read, like a file that fails, is reported and the others still open.
    QStringList files;
    if (!platform::RunGuarded([&] { files = ExpandProjectFiles({name}); })) continue;
    // Files open in the order the expansion returns them; each one goes through the duplicate
    // check in OpenFile.
    for (const QString& fileName : files) OpenFile(fileName);
  }
}

void TMainForm::OpenFile(const QString& fileName) {
  // An already open file is only brought to the front; it is not read again.
  if (TForm_View* open = FindView(fileName)) {
    mdiArea_->setActiveSubWindow(open);
    return;
  }
  // The global language is overwritten here, so the value left by this file is what the next open
  // passes in.
  GlobalConfig.Language = LanguageCodeOfFile(fileName, GlobalConfig.Language);
  auto* view = new TForm_View;
  // The window joins the area before loading, so a failed analysis still leaves a window that is
  // shown.
  mdiArea_->addSubWindow(view);
  // The window keeps what it loaded when the analysis fails.
  platform::RunGuarded([&] { OpenCodeFile(*view, fileName, GlobalConfig); });
  view->show();
}

void TMainForm::MenuItem_ReloadClick() {
  if (TForm_View* view = ActiveView()) ReloadCodeView(*view);
}

void TMainForm::MenuItem_SaveClick() {
  // A window without a file name is skipped rather than saved.
  if (TForm_View* view = ActiveView(); view && !view->FileName.isEmpty()) view->SaveCodeFile();
}

void TMainForm::MenuItem_SaveAllClick() {
  // Only edited windows are written: an unedited one would put its older text over a file that
  // another program, or another name of the same file, changed since. A window that cannot be saved
  // says so; the others are still saved.
  for (TForm_View* view : Views())
    if (!view->FileName.isEmpty() && view->SynEdit->isModified())
      platform::RunGuarded([view] { view->SaveCodeFile(); });
}

void TMainForm::MenuItem_CloseClick() {
  // close() goes through the view's own close handling, so any save prompt there still applies.
  if (TForm_View* view = ActiveView()) view->close();
}

void TMainForm::MenuItem_CloseAllClick() {
  const QList<TForm_View*> views = Views();
  // Closes from the least recently activated window to the most recent.
  for (auto it = views.rbegin(); it != views.rend(); ++it) (*it)->close();
}

void TMainForm::MenuItem_ExitClick() { close(); }

void TMainForm::closeEvent(QCloseEvent* event) {
  // Every save prompt runs before any window closes: a refusal keeps the program and all its windows.
  const QList<TForm_View*> views = Views();
  for (TForm_View* view : views) {
    if (!view->FormCloseQuery()) {
      event->ignore();
      return;
    }
  }
  // Reached only when every window agreed, so no window closes after a refusal.
  for (TForm_View* view : views) view->CloseAgreed();
  QMainWindow::closeEvent(event);
}

void TMainForm::RedrawAll() {
  // Each view redraws by replaying a click on its tree, which picks up new zoom or option values.
  for (TForm_View* view : Views()) view->TreeViewClick();
}

void TMainForm::ToolButton_ZoomInClick() {
  // The step returns false when the zoom does not change, for example at its limit, and then no
  // window is redrawn.
  if (ZoomInStep(GlobalConfig)) RedrawAll();
}

void TMainForm::ToolButton_ZoomOutClick() {
  if (ZoomOutStep(GlobalConfig)) RedrawAll();
}

void TMainForm::ToolButton_ExpandClick() {
  if (TForm_View* view = ActiveView()) view->PopItem_FullExpandNodeClick();
}

void TMainForm::ToolButton_CollapseClick() {
  if (TForm_View* view = ActiveView()) view->PopItem_FullShrinkNodeClick();
}

void TMainForm::MenuItem_OptionsClick() { platform::ShowModalDialog(*Form_Options); }

void TMainForm::MenuItem_ShowLineNumbersClick() {
  // Qt flips a checkable action before triggered fires, so isChecked already holds the new state.
  LineNumbersChecked = MenuItem_ShowLineNumbers->isChecked();
  for (TForm_View* view : Views()) view->ShowLineNumbers(LineNumbersChecked);
}

void TMainForm::ArrangeWindows(const QList<QRect>& rects) {
  const QList<TForm_View*> views = Views();
  // rects[i] goes to views[i], so rects needs at least Views().size() entries; the callers size it
  // from that same count.
  for (int i = 0; i < views.size(); ++i) {
    // A maximized or minimized window would ignore setGeometry, so each one is first made normal.
    views[i]->showNormal();
    views[i]->setGeometry(rects[i]);
  }
  // The most recent window ends in front and stays active.
  for (auto it = views.rbegin(); it != views.rend(); ++it) (*it)->raise();
  if (!views.isEmpty()) mdiArea_->setActiveSubWindow(views.first());
}

void TMainForm::MenuItem_TileHorizontallyClick() {
  ArrangeWindows(TileRects(int(Views().size()), mdiArea_->viewport()->rect(), true));
}

void TMainForm::MenuItem_TileVerticallyClick() {
  ArrangeWindows(TileRects(int(Views().size()), mdiArea_->viewport()->rect(), false));
}

void TMainForm::MenuItem_CascadeClick() {
  // Each cascaded window is shifted by one title bar plus 4 pixels, for example 22 + 4 = 26
  // pixels.
  const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4;
  ArrangeWindows(CascadeRects(int(Views().size()), mdiArea_->viewport()->rect(), step));
}

void TMainForm::MenuItem_NextWindowClick() {
  const QList<TForm_View*> views = Views();
  // Activating the least recent window rotates the order: from C, B, A it becomes A, C, B, and the
  // next press picks B. Repeated presses therefore visit every window.
  if (views.size() > 1) mdiArea_->setActiveSubWindow(views.last());
}

void TMainForm::ToolButton_HelpClick() {
  const QString help = QString::fromStdString(AppDir) + "Help.chm";
  // A missing help file is reported in a message box instead of being handed to the desktop.
  if (!QFileInfo::exists(help)) {
    platform::ShowMessageBox({"Can not found the " + help.toStdString(), "Information", platform::MessageButtons::Ok,
                              platform::MessageIcon::Information});
    return;
  }
  platform::OpenWithDesktop(QUrl::fromLocalFile(help));
}

void TMainForm::MenuItem_HomePageClick() { platform::OpenWithDesktop(QUrl(HomePageAddress)); }

void TMainForm::MenuItem_AboutClick() { platform::ShowModalDialog(AboutForm()); }
