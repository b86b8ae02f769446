// The main window: a multiple-document frame of document windows, with the program's menus,
// toolbar and every command that is not a dialog of its own.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QString>

#include "EditorSearch.h"
#include "ExportCommands.h"
#include "FileDialogSeam.h"

class QMdiArea;
class QToolBar;
class TForm_View;

class TMainForm : public QMainWindow {
  Q_OBJECT
 public:
  // FormCreate: records the program's folder in AppDir and builds menus and toolbar.
  explicit TMainForm(QWidget* parent = nullptr);

  // Document windows, most recently activated first.
  QList<TForm_View*> Views() const;
  TForm_View* ActiveView() const;
  QMdiArea* MdiArea() const { return mdiArea_; }
  QToolBar* ToolBar() const { return toolBar_; }

  // One action per menu item, shared with its toolbar button; MainCommands.cpp holds their table.
  // File
  QAction* MenuItem_Open;
  QAction* MenuItem_Reload;
  QAction* MenuItem_Save;
  QAction* MenuItem_SaveAll;
  QAction* MenuItem_PrintChart;
  QAction* MenuItem_PrintCode;
  QAction* MenuItem_Close;
  QAction* MenuItem_CloseAll;
  QAction* MenuItem_Exit;
  // Edit
  QAction* MenuItem_ZoomIn;
  QAction* MenuItem_ZoomOut;
  QAction* MenuItem_FullExpand;
  QAction* MenuItem_FullCollapse;
  QAction* MenuItem_ShowLineNumbers;
  // Search
  QAction* MenuItem_Find;
  QAction* MenuItem_SearchAgain;
  // Tool
  QAction* MenuItem_ExportWord;
  QAction* MenuItem_ExportVisio;
  QAction* MenuItem_ExportBitmap;
  QAction* MenuItem_ExportSVG;
  QAction* MenuItem_ExportXML;
  QAction* MenuItem_Options;
  // Windows
  QAction* MenuItem_TileHorizontally;
  QAction* MenuItem_TileVertically;
  QAction* MenuItem_Cascade;
  QAction* MenuItem_NextWindow;
  // Help
  QAction* MenuItem_Content;
  QAction* MenuItem_HomePage;
  QAction* MenuItem_About;

  // The editors' search engine, for Find and Search Again.
  EditorSearch SynEditSearch;

  // The dialogs of the frame, as the seam shows them.
  static platform::FileDialogRequest OpenDialog();
  static platform::FileDialogRequest SavePictureDialog();
  static platform::FileDialogRequest SaveVisioDialog();
  static platform::FileDialogRequest SaveDialog_Word();
  static platform::FileDialogRequest SaveDialog_SVG();
  static platform::FileDialogRequest SaveDialog_XML();

  void MenuItem_OpenClick();
  void MenuItem_ReloadClick();
  void MenuItem_SaveClick();
  void MenuItem_SaveAllClick();
  void MenuItem_PrintChartClick();
  void MenuItem_PrintCodeClick();
  void MenuItem_CloseClick();
  void MenuItem_CloseAllClick();
  void MenuItem_ExitClick();
  void ToolButton_ZoomInClick();
  void ToolButton_ZoomOutClick();
  void ToolButton_ExpandClick();
  void ToolButton_CollapseClick();
  void MenuItem_ShowLineNumbersClick();
  void MenuItem_FindClick();
  void MenuItem_SearchAgainClick();
  void MenuItem_ExportBitmapClick();
  void MenuItem_ExportVisioClick();
  void MenuItem_ExportWordClick();
  void MenuItem_ExportSVGClick();
  void MenuItem_ExportXMLClick();
  void MenuItem_OptionsClick();
  void MenuItem_TileHorizontallyClick();
  void MenuItem_TileVerticallyClick();
  void MenuItem_CascadeClick();
  void MenuItem_NextWindowClick();
  void ToolButton_HelpClick();
  void MenuItem_HomePageClick();
  void MenuItem_AboutClick();

  // Opens the files in order (projects expanded); an open file only comes to the front.
  void OpenFiles(const QStringList& chosen);
  // Opens one file into a new window, or brings the window that has it to the front.
  void OpenFile(const QString& fileName);
  // The file-changed check: offers, window by window, to reload a file changed on disk.
  void CheckChangedFiles();
  // The export command frame: asks for a file name and hands the active window's selected node
  // to the writer of its chart kind.
  void RunExportCommand(const platform::FileDialogRequest& dialog, const ChartWriters& writers);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void CreateActions();
  void CreateMenus();
  void CreateToolBar();
  void ArrangeWindows(const QList<QRect>& rects);
  // The window whose file fileName names (SameSourceFile); null when none.
  TForm_View* FindView(const QString& fileName) const;
  // Runs the file-changed check once the current event is done, unless one runs or waits.
  void ScheduleFileCheck();
  // Redraws every document window, in window order.
  void RedrawAll();

  QMdiArea* mdiArea_;
  QToolBar* toolBar_;
  bool shown_ = false;
  bool checking_ = false;
  bool checkPending_ = false;
  bool returningFromQuestion_ = false;
};

// The program's main window.
extern TMainForm* MainForm;
