// The document window of one source file: the code tree and the source editor on the left, the
// chart of the selected node on the right, tied together: selecting a node selects its source
// and draws its chart; clicking the chart finds the node under the mouse, selects its source and
// frames its box.
#pragma once

#include <QAction>
#include <QImage>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSplitter>

#include <Qsci/qsciscintilla.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChartHitTest.h"
#include "ChartLayoutResult.h"
#include "ChartTiles.h"
#include "CodeTreeView.h"
#include "FileStamp.h"
#include "LanguageTable.h"
#include "SourceFile.h"
#include "SysRecords.h"
#include "TextMeasure.h"
#include "XmlDoc.h"

class ChartScrollBox;
class ClickSplitter;
class QsciLexer;
class TitledPanel;

// The main window's "Show line numbers" check: windows opened while it is set show the gutter.
inline bool LineNumbersChecked = false;

class TForm_View : public QMdiSubWindow {
  Q_OBJECT
 public:
  // Creates the empty window; the chart kind follows GlobalConfig.DefaultChartType.
  explicit TForm_View(QWidget* parent = nullptr);
  ~TForm_View() override;

  // --- Widgets the main window and the open routine use.
  QWidget* Panel_Left;
  QSplitter* Dock_Left;
  TitledPanel* Panel_CodeTrue;
  CodeTreeView* TreeView;
  TitledPanel* Panel_SourceCode;
  QsciScintilla* SynEdit;
  ClickSplitter* Splitter_Left;
  TitledPanel* Panel_CodeView;
  QAction* SpTBXItem_FlowChart;  // checked: the window draws flowcharts, else NS charts
  QAction* SpTBXItem_NSChart;
  QAction* SpTBXItem_PADChart;  // never shown
  ChartTiles Image;             // the chart as drawn, with the selection frame when one is drawn
  ChartScrollBox* ScrollBox;
  QMenu* PopupMenu_TreeView;
  QMenu* PopupMenu_Chart;

  // --- State the open routine fills and the main window reads and writes.
  std::unique_ptr<pugi::xml_document> XMLDocument;  // none until the first successful analysis
  TKxConfig ViewConfig;
  QString FileName;
  std::optional<platform::FileTime> FileTime;      // the file's stamp when last loaded or saved
  SourceEncoding Encoding = SourceEncoding::Utf8;  // how the file is written back
  bool Bom = false;
  bool Building = false;  // set while the tree is rebuilt; stays set when that failed

  // The common redraw: selects the selected node's source and draws its chart. Errors are shown in
  // a message box.
  void TreeViewClick();
  // The same, letting errors through to the caller.
  void Redraw();
  // Selects the editor's bytes from begPos to endPos inclusive; -1 collapses the selection.
  void SelectSourceRange(int begPos, int endPos);
  // The tree node under a point of the chart image, or null.
  QTreeWidgetItem* NodeAtChartPoint(int x, int y);

  // Whether the tree and XMLDocument belong together (no failed or released document).
  bool DocumentUsable() const;
  // The XML node of the selected tree node, for the exports; null when there is none or the
  // document is not usable.
  XmlNode SelectedXmlNode() const;
  // The XML node whose chart Image shows; null when it shows none of the current document.
  XmlNode DrawnXmlNode() const;
  // GlobalConfig with the scale the selected node's chart was really drawn at (a chart too large
  // for the image is drawn smaller), so the exporters place shapes where the picture has them.
  TKxConfig DrawnConfig() const;
  // Draws the drawn chart again into image at scale, from a copy of its subtree, with the selection
  // frame where one is drawn; the window's drawing stays as it is. Returns what the drawing used.
  ChartLayoutResult DrawCopyAtScale(ChartTiles& image, float scale) const;
  // The save prompt: whether the window may close, asking to save an edited text first (Yes saves,
  // No does not; Cancel, or a save that fails, refuses).
  bool FormCloseQuery();
  // Closes the window without its save prompt, which has already agreed.
  void CloseAgreed();
  // Writes the editor's text to FileName in the file's encoding, clears the modified mark and
  // takes the new time stamp; throws SourceFileError (the old file stays as it was).
  void SaveCodeFile();

  // --- Used by the open routine.
  void SetHighlighter(HighlighterKind highlighter);
  // Replaces the editor's text (UTF-8) and remembers how to write it back.
  void LoadSourceText(const SourceText& source);
  // The editor's whole text, UTF-8 bytes with its own line ends: what the modules analyse.
  std::string EditorText() const;
  // Shows or hides the gutter with line numbers (8 pt Verdana).
  void ShowLineNumbers(bool visible);
  // Forgets which node is drawn and which is picked: the tree or the document is being replaced.
  void ForgetChartNodes();
  // Expands the root, selects its first child and draws it (nothing when the root has no child).
  void SelectFirstNode();
  bool Analysing = false;  // an analysis of this window is running
  bool Closing = false;    // the window has accepted to close

  // --- Handlers.
  void ImageMouseDown(int x, int y);
  void ImageMouseUp(int x, int y);
  void ImageDblClick();
  void PopupMenu_ChartPopup();
  void PopItem_ExpandNodeClick();
  void PopItem_ShrinkNodeClick();
  void PopItem_FullExpandNodeClick();
  void PopItem_FullShrinkNodeClick();
  void PopItem_ExpandChartClick();
  void PopItem_ShrinkChartClick();
  void PopItem_FullExpandChartClick();
  void PopItem_FullShrinkChartClick();
  void PopItem_ChartShowDetailCodeClick();
  void SpTBXItem_FlowChartClick();
  void SpTBXItem_NSChartClick();

  QTreeWidgetItem* PickedNode() const;  // the node last found on the chart
  int MouseDownX = 0, MouseDownY = 0;
  ChartFrame HighlightRect;
  ChartLayoutResult LastLayout;  // what the last drawing used

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLayout();
  void BuildEditor();
  void BuildPopups();
  void ConnectTree();
  // Draws node's chart of the kind and remembers item as the drawn node.
  void DrawChart(const QTreeWidgetItem* item, XmlNode node, bool flowChart);
  void ScrollSelectionIntoView();
  void SwitchChartKind(QAction* clicked, QAction* other);
  // Runs change on the tree with its own redraws held back, then redraws once.
  template <typename Change>
  void ChangeTreeThenRedraw(Change change);
  using ExpandProc = void (CodeTreeView::*)(QTreeWidgetItem* item, bool expanded);
  // The popup items: expand or collapse the selected or the picked node, then redraw.
  void ExpandSelectedNode(ExpandProc expand, bool expanded);
  void ExpandPickedNode(ExpandProc expand, bool expanded);
  QTreeWidgetItem* ItemAtPath(const std::vector<int>& path) const;
  XmlNode XmlAtPath(const std::vector<int>& path) const;
  bool InSelectedSubtree(const QTreeWidgetItem* item) const;

  QsciLexer* SynCppSyn;
  QsciLexer* SynJavaSyn;
  QsciLexer* SynPasSyn;
  QsciLexer* SynPHPSyn;
  std::optional<std::vector<int>> drawnPath_;  // tree path of the node the image shows
  bool drawnFlowChart_ = true;
  std::unique_ptr<TextMeasurer> measurer_;  // kept, with its measures, for every drawing
  std::optional<std::vector<int>> pickedPath_;
  int treeRedrawHold_ = 0;
  QTreeWidgetItem* changedByTree_ = nullptr;
  bool shown_ = false;
  bool closeAgreed_ = false;
};
