// The code print preview: the attached editor's text on printed pages with its highlighter's
// colours, paged through, zoomed and printed on the current printer.
#pragma once

#include <QDialog>
#include <QPointer>

#include <Qsci/qsciprinter.h>

#include "CodePreview.h"

class QAction;
class QLabel;
class QMenu;
class QPrintPreviewWidget;
class QStatusBar;
class QToolBar;
class QToolButton;
class QsciScintilla;

class TForm_CodePrint : public QDialog {
  Q_OBJECT
 public:
  explicit TForm_CodePrint(QWidget* parent = nullptr);

  QToolBar* ToolBar1;
  QToolButton* ToolButton3;  // the zoom button with the zoom choices
  QStatusBar* StatusBar;
  QLabel* StatusPanel[2];
  QPrintPreviewWidget* SynEditPrintPreview;
  QMenu* PopupMenu1;
  QAction* FirstCmd;
  QAction* PrevCmd;
  QAction* NextCmd;
  QAction* LastCmd;
  QAction* ZoomCmd;
  QAction* PrintCmd;
  QAction* CloseCmd;
  QsciPrinter SynEditPrint{QPrinter::HighResolution};  // the printer the preview draws on
  PreviewScale Scale;

  // Attaches the editor whose text the pages show; docName names the print job.
  void Attach(QsciScintilla* editor, const QString& docName);
  QsciScintilla* Editor() const { return editor_; }

  void FormShow();
  void FirstCmdExecute();
  void PrevCmdExecute();
  void NextCmdExecute();
  void LastCmdExecute();
  void ZoomCmdExecute();
  // Prints the whole text on the current printer without a dialog, or offers to save it as PDF
  // when no printer is installed; then rebuilds the preview.
  void PrintCmdExecute();
  void CloseCmdExecute();
  void Fitto1Click(int tag);
  void SynEditPrintPreviewMouseDown(Qt::MouseButton button);
  void ApplicationEvents1Hint(const QString& hint);
  void SynEditPrintPreviewPreviewPage();

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateActions();
  void CreateToolBar();
  void Rebuild();
  void ApplyScale(PreviewScale scale);
  void GoToPage(int page);
  // Prints the attached editor's text on printer, which holds the preview's page layout.
  void PrintText(QsciPrinter& printer);

  QPointer<QsciScintilla> editor_;
  QString docName_;
};

// The program's code print preview; made on first use when start-up has not made it.
extern TForm_CodePrint* Form_CodePrint;
TForm_CodePrint& CodePrintForm();
