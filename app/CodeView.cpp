/*
 * Assembles the document window and ties the code tree to the chart through one redraw path. The
 * constructor must call BuildEditor before BuildLayout, because the source panel wraps SynEdit,
 * and ConnectTree last, because it uses TreeView and PopupMenu_TreeView. A tree selection or click
 * reaches TreeViewClick, then Redraw, then DrawChart, which stores the drawn node as a tree path
 * (drawnPath_) and keeps LastLayout for later hit tests. treeRedrawHold_ is a counter that the
 * handlers check: while it is above zero, tree changes made by the code do not redraw. eventFilter
 * catches resizes of the left panel and mouse events on the chart viewport.
 */
#include "CodeView.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ChartScrollBox.h"
#include "ClickSplitter.h"
#include "CodeTree.h"
#include "CommandGuard.h"
#include "FlowChart.h"
#include "MessageSeam.h"
#include "NSChart.h"
#include "SysVars.h"
#include "TitledPanel.h"

namespace {

// Starting width of the left panel in pixels, used both for the panel's own size and for the
// splitter's first pane.
constexpr int kLeftPanelWidth = 400;
// At this width or less the left panel hides its dock and is snapped to zero width.
constexpr int kHiddenLeftPanelWidth = 15;

}  // namespace

// measurer_ is created once here and shared by every drawing and every scaled copy made for
// export.
TForm_View::TForm_View(QWidget* parent) : QMdiSubWindow(parent), measurer_(MakeQtTextMeasurer()) {
  setObjectName("Form_View");
  setWindowTitle("Form_View");
  setAttribute(Qt::WA_DeleteOnClose);
  BuildEditor();
  BuildLayout();
  BuildPopups();
  ConnectTree();
  // FormCreate: the chart kind of a new window.
  SpTBXItem_NSChart->setChecked(GlobalConfig.DefaultChartType == 1);
  // DefaultChartType 1 checks only NS Chart; any other value checks FlowChart. For example, 2
  // checks FlowChart and also the hidden PADChart.
  SpTBXItem_FlowChart->setChecked(GlobalConfig.DefaultChartType != 1);
  SpTBXItem_PADChart->setChecked(GlobalConfig.DefaultChartType == 2);
}

TForm_View::~TForm_View() = default;

void TForm_View::BuildLayout() {
  TreeView = new CodeTreeView;

  Panel_CodeTrue = new TitledPanel("Code Tree", TreeView);
  Panel_CodeTrue->setObjectName("Panel_CodeTrue");
  Panel_SourceCode = new TitledPanel("Source Code", SynEdit);
  Panel_SourceCode->setObjectName("Panel_SourceCode");
  Dock_Left = new QSplitter(Qt::Vertical);
  Dock_Left->setObjectName("Dock_Left");
  Dock_Left->setChildrenCollapsible(false);
  Dock_Left->addWidget(Panel_CodeTrue);
  Dock_Left->addWidget(Panel_SourceCode);
  Panel_Left = new QWidget;
  Panel_Left->setObjectName("Panel_Left");
  auto* leftLayout = new QVBoxLayout(Panel_Left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->addWidget(Dock_Left);
  // The panel may be dragged narrower than its contents; at 15 pixels or less it hides them.
  Panel_Left->setMinimumWidth(1);
  // Lets eventFilter see this panel's resize events.
  Panel_Left->installEventFilter(this);

  // The scroll box shows Image. Its viewport's mouse and context-menu events are routed through
  // eventFilter to the Image handlers.
  ScrollBox = new ChartScrollBox(&Image);
  ScrollBox->setObjectName("ScrollBox");
  ScrollBox->viewport()->installEventFilter(this);

  Panel_CodeView = new TitledPanel("Chart", ScrollBox);
  Panel_CodeView->setObjectName("Panel_CodeView");
  SpTBXItem_FlowChart = new QAction("FlowChart", this);
  SpTBXItem_NSChart = new QAction("NS Chart", this);
  SpTBXItem_PADChart = new QAction("PADChart", this);
  SpTBXItem_PADChart->setVisible(false);
  for (QAction* item : {SpTBXItem_FlowChart, SpTBXItem_NSChart, SpTBXItem_PADChart}) {
    item->setCheckable(true);
    Panel_CodeView->AddTitleItem(item);
  }
  // The two kinds flip each other; Qt has already flipped the triggered one, the handler flips it.
  connect(SpTBXItem_FlowChart, &QAction::triggered, this, [this](bool checked) {
    // For example, with FlowChart checked, a click on NS Chart: Qt checks it, this line unchecks
    // it, and SwitchChartKind then checks NS Chart and unchecks FlowChart.
    SpTBXItem_FlowChart->setChecked(!checked);
    SpTBXItem_FlowChartClick();
  });
  connect(SpTBXItem_NSChart, &QAction::triggered, this, [this](bool checked) {
    SpTBXItem_NSChart->setChecked(!checked);
    SpTBXItem_NSChartClick();
  });

  // Pane 0, the left panel, may collapse. Pane 1, the chart, cannot collapse and takes all extra
  // width through its stretch factor.
  Splitter_Left = new ClickSplitter(Qt::Horizontal);
  Splitter_Left->setObjectName("Splitter_Left");
  Splitter_Left->setHandleWidth(7);
  Splitter_Left->addWidget(Panel_Left);
  Splitter_Left->addWidget(Panel_CodeView);
  Splitter_Left->setCollapsible(0, true);
  Splitter_Left->setCollapsible(1, false);
  Splitter_Left->setStretchFactor(1, 1);
  Panel_Left->resize(kLeftPanelWidth, Panel_Left->height());
  setWidget(Splitter_Left);
  resize(1000, 700);
  // Runs after the window has its size, so the left pane starts at 400 pixels and the chart gets
  // the remainder.
  Splitter_Left->setSizes({kLeftPanelWidth, 600});
}

void TForm_View::BuildPopups() {
  // These items act on the tree's current item. The chart popup's items act on the node last
  // picked on the chart.
  PopupMenu_TreeView = new QMenu(this);
  PopupMenu_TreeView->addAction("Expand current node", this, &TForm_View::PopItem_ExpandNodeClick);
  PopupMenu_TreeView->addAction("Shrink current node", this, &TForm_View::PopItem_ShrinkNodeClick);
  PopupMenu_TreeView->addSeparator();
  PopupMenu_TreeView->addAction("Full expand current node", this, &TForm_View::PopItem_FullExpandNodeClick);
  PopupMenu_TreeView->addAction("Full shrink current node", this, &TForm_View::PopItem_FullShrinkNodeClick);

  PopupMenu_Chart = new QMenu(this);
  PopupMenu_Chart->addAction("Expand current node", this, &TForm_View::PopItem_ExpandChartClick);
  PopupMenu_Chart->addAction("Shrink current node", this, &TForm_View::PopItem_ShrinkChartClick);
  PopupMenu_Chart->addSeparator();
  PopupMenu_Chart->addAction("Full expand current node", this, &TForm_View::PopItem_FullExpandChartClick);
  PopupMenu_Chart->addAction("Full shrink current node", this, &TForm_View::PopItem_FullShrinkChartClick);
  PopupMenu_Chart->addSeparator();
  // The chart popup's items are enabled or disabled together by PopupMenu_ChartPopup just before
  // it opens.
  PopupMenu_Chart->addAction("Show/hide detail code", this, &TForm_View::PopItem_ChartShowDetailCodeClick);
}

void TForm_View::ConnectTree() {
  // TreeViewChange: a new selection redraws; the click that made it does not draw again.
  connect(TreeView, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
    // A held redraw means the code is changing the tree itself, and the caller redraws once
    // afterwards.
    if (treeRedrawHold_ > 0) return;
    changedByTree_ = current;
    TreeViewClick();
  });
  // Clicking a new row B: currentItemChanged draws B and stores it, then itemClicked(B) finds it
  // stored and only clears it. Clicking the row that is already current emits no change, so the
  // click itself redraws.
  connect(TreeView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    const bool justDrawn = item == changedByTree_;
    changedByTree_ = nullptr;
    if (!justDrawn) TreeViewClick();
  });
  // TreeViewCollapsing: the root stays expanded.
  connect(TreeView, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
    if (!item->parent()) {
      // The root's re-expansion is held so that its itemExpanded signal does not redraw.
      ++treeRedrawHold_;
      item->setExpanded(true);
      --treeRedrawHold_;
      return;
    }
    // Redraws only when item is the selected node or one of its descendants. Toggling a node
    // anywhere else leaves the chart as it is.
    if (treeRedrawHold_ == 0 && InSelectedSubtree(item)) TreeViewClick();
  });
  connect(TreeView, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
    if (treeRedrawHold_ == 0 && InSelectedSubtree(item)) TreeViewClick();
  });
  // A right click selects the node under the mouse before the popup opens.
  connect(TreeView, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    // setCurrentItem redraws through currentItemChanged. Over an empty area the selection is kept
    // and the popup still opens.
    if (QTreeWidgetItem* item = TreeView->itemAt(pos)) TreeView->setCurrentItem(item);
    PopupMenu_TreeView->popup(TreeView->viewport()->mapToGlobal(pos));
  });
}

bool TForm_View::InSelectedSubtree(const QTreeWidgetItem* item) const {
  const QTreeWidgetItem* selected = TreeView->currentItem();
  // Walks up from item to the root. With no current item nothing matches, so the result is false.
  for (; item; item = item->parent())
    if (item == selected) return true;
  return false;
}

// --- Form events

void TForm_View::showEvent(QShowEvent* event) {
  QMdiSubWindow::showEvent(event);
  if (shown_) return;
  // FormShow, once: a later show (after minimising) must not lose track of a drawn frame.
  shown_ = true;
  // The window starts maximised inside the frame.
  if (mdiArea()) showMaximized();
  // A selection made before the editor had its size is scrolled into view once it has one.
  QMetaObject::invokeMethod(
      this, [this] { ScrollSelectionIntoView(); }, Qt::QueuedConnection);
  // The editor's tab width and right edge column come from GlobalConfig at the first show.
  SynEdit->setTabWidth(GlobalConfig.TabStops);
  SynEdit->setEdgeMode(QsciScintilla::EdgeLine);
  SynEdit->setEdgeColumn(GlobalConfig.RightMargin);
  // No selection frame exists on a freshly shown window.
  HighlightRect = {};
}

bool TForm_View::FormCloseQuery() {
  if (!SynEdit->isModified()) return true;
  const std::string text =
      "Current File\r\r    \" " + FileName.toStdString() + "\"\r\rhas been changed,Do you want save it?";
  const platform::MessageAnswer answer = platform::ShowMessageBox(
      {text, "Confirm", platform::MessageButtons::YesNoCancel, platform::MessageIcon::Question});
  // A save that fails says why and keeps the window open.
  if (answer == platform::MessageAnswer::Yes) return platform::RunGuarded([this] { SaveCodeFile(); });
  // Only No allows the close without saving. Cancel, or any other answer, keeps the window open.
  return answer == platform::MessageAnswer::No;
}

void TForm_View::CloseAgreed() {
  // The flag is set before close() so that closeEvent skips the prompt. It is never cleared.
  closeAgreed_ = true;
  close();
}

void TForm_View::closeEvent(QCloseEvent* event) {
  if (!closeAgreed_ && !FormCloseQuery()) {
    event->ignore();
    return;
  }
  // Closing is set only once the close goes ahead, never for a refused close.
  Closing = true;
  QMdiSubWindow::closeEvent(event);
}

bool TForm_View::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Panel_Left && event->type() == QEvent::Resize) {
    // Panel_LeftResize: a panel narrower than the limit shows nothing and takes no room.
    const bool wide = Panel_Left->width() > kHiddenLeftPanelWidth;
    Dock_Left->setVisible(wide);
    // The splitter is laying out its panes now: the width goes to 0 once it has finished.
    if (!wide && Panel_Left->width() > 0)
      QMetaObject::invokeMethod(
          this,
          [this] {
            // The sizes are checked again when the queued call runs, since the user may have kept
            // dragging. For example, {10, 990} becomes {0, 1000}.
            const QList<int> sizes = Splitter_Left->sizes();
            if (sizes[0] > 0 && sizes[0] <= kHiddenLeftPanelWidth) Splitter_Left->setSizes({0, sizes[0] + sizes[1]});
          },
          Qt::QueuedConnection);
    // Returning false lets the panel handle its own resize as usual.
    return false;
  }
  if (watched != ScrollBox->viewport()) return QMdiSubWindow::eventFilter(watched, event);
  // Viewport coordinates are mapped to chart image coordinates through the scroll box. The handled
  // events return true so that the scroll box does not also act on them.
  const auto imagePoint = [this](const QPoint& viewportPoint) { return ScrollBox->ChartPoint(viewportPoint); };
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const QPoint p = imagePoint(static_cast<QMouseEvent*>(event)->position().toPoint());
      ImageMouseDown(p.x(), p.y());
      return true;
    }
    case QEvent::MouseButtonRelease: {
      const QPoint p = imagePoint(static_cast<QMouseEvent*>(event)->position().toPoint());
      ImageMouseUp(p.x(), p.y());
      return true;
    }
    case QEvent::MouseButtonDblClick: {
      // As the toolkit orders it: the double click, then the press of its second click.
      ImageDblClick();
      const QPoint p = imagePoint(static_cast<QMouseEvent*>(event)->position().toPoint());
      ImageMouseDown(p.x(), p.y());
      return true;
    }
    case QEvent::ContextMenu:
      // Enables or disables the chart items before the menu shows.
      PopupMenu_ChartPopup();
      PopupMenu_Chart->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    default: return QMdiSubWindow::eventFilter(watched, event);
  }
}

// --- Document state

bool TForm_View::DocumentUsable() const { return XMLDocument && !Building && XMLDocument->document_element(); }

XmlNode TForm_View::SelectedXmlNode() const {
  // Without a usable document or a current item, the result is a null node.
  if (!DocumentUsable() || !TreeView->currentItem()) return {};
  return FindXmlNodeOfTreeNode(*XMLDocument, TreeView->currentItem());
}

// The stored tree path is resolved against the current document on each call, so a document that
// is not usable gives a null node.
XmlNode TForm_View::DrawnXmlNode() const { return drawnPath_ ? XmlAtPath(*drawnPath_) : XmlNode(); }

TKxConfig TForm_View::DrawnConfig() const {
  TKxConfig config = GlobalConfig;
  const QTreeWidgetItem* item = TreeView->currentItem();
  // The scale is replaced only when the drawn chart belongs to the current item. Otherwise
  // GlobalConfig is returned unchanged.
  if (item && drawnPath_ == TreeItemPath(item)) config.Scale = LastLayout.Scale;
  return config;
}

void TForm_View::ForgetChartNodes() {
  drawnPath_.reset();
  pickedPath_.reset();
  changedByTree_ = nullptr;
}

QTreeWidgetItem* TForm_View::ItemAtPath(const std::vector<int>& path) const {
  QTreeWidgetItem* item = TreeView->topLevelItem(0);
  // Indices count from the root's children. For example, {2, 0} is the first child of the root's
  // third child. An index out of range gives a null child, which stops the walk and returns null,
  // as an empty tree does.
  for (auto it = path.begin(); item && it != path.end(); ++it) item = item->child(*it);
  return item;
}

XmlNode TForm_View::XmlAtPath(const std::vector<int>& path) const {
  if (!DocumentUsable()) return {};
  // The same index path is resolved in the XML, starting from the document element.
  return NodeAtPath(XMLDocument->document_element(), path);
}

QTreeWidgetItem* TForm_View::PickedNode() const {
  return pickedPath_ && DocumentUsable() ? ItemAtPath(*pickedPath_) : nullptr;
}

void TForm_View::SelectFirstNode() {
  QTreeWidgetItem* root = TreeView->topLevelItem(0);
  if (!root || root->childCount() == 0) return;
  // The hold stops setCurrentItem from drawing through currentItemChanged. Redraw is then called
  // directly, so its errors reach the caller.
  ++treeRedrawHold_;
  root->setExpanded(true);
  TreeView->setCurrentItem(root->child(0));
  --treeRedrawHold_;
  Redraw();
}

// --- The common redraw and the drawing

void TForm_View::TreeViewClick() {
  platform::RunGuarded([this] { Redraw(); });
}

void TForm_View::Redraw() {
  QTreeWidgetItem* item = TreeView->currentItem();
  // The root has no chart of its own, and nothing is drawn while the tree is being rebuilt.
  if (Building || !DocumentUsable() || !item || !item->parent()) return;
  XmlNode node = FindXmlNodeOfTreeNode(*XMLDocument, item);
  if (!node) return;
  SyncExpandedToXml(item, node);
  // Missing or negative positions give -1, which collapses the editor selection.
  SelectSourceRange(int(AttrInt(node, "BegPos")), int(AttrInt(node, "EndPos")));
  // A new chart is shown from its top-left corner.
  ScrollBox->horizontalScrollBar()->setValue(0);
  ScrollBox->verticalScrollBar()->setValue(0);
  DrawChart(item, node, SpTBXItem_FlowChart->isChecked());
  QScrollBar* treeScroll = TreeView->horizontalScrollBar();
  // Scrolls the tree one page to the left. The scroll bar clamps the value at its minimum.
  treeScroll->setValue(treeScroll->value() - treeScroll->pageStep());
}

void TForm_View::DrawChart(const QTreeWidgetItem* item, XmlNode node, bool flowChart) {
  // A drawing that fails half-way leaves no chart to hit-test.
  drawnPath_.reset();
  HighlightRect = {};
  // LastLayout is kept for hit tests, selection frames and DrawnConfig.
  LastLayout = flowChart ? DrawXmlFlowChart(node, Image, GlobalConfig, *measurer_)
                         : DrawXmlNSChart(node, Image, GlobalConfig, *measurer_);
  drawnFlowChart_ = flowChart;
  // The path is recorded only after the drawing has succeeded.
  drawnPath_ = TreeItemPath(item);
  ScrollBox->ImageChanged();
  // The part in view is painted here, where an error is reported as the drawing's.
  Image.Prepare(ScrollBox->VisibleArea());
}
