#include "CodeView.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjava.h>
#include <Qsci/qscilexerpascal.h>

#include "ChartDrawing.h"
#include "ChartImageView.h"
#include "ClickSplitter.h"
#include "CodeTree.h"
#include "ColorToArgb.h"
#include "CommandGuard.h"
#include "FileStamp.h"
#include "MessageSeam.h"
#include "SysVars.h"
#include "TitledPanel.h"
#include "TreeExpansion.h"
#include "XorFrame.h"

namespace {

constexpr int kLeftPanelWidth = 400;
constexpr int kHiddenLeftPanelWidth = 15;
constexpr int kCodeMode = 210;

QColor ToQColor(int32_t color) { return QColor::fromRgb(ColorToArgb(color)); }

// Courier New, 13 pixels high: the editor styles take point sizes (10 points at 96 dots per inch).
QFont EditorFont() {
  QFont font("Courier New");
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(10);
  return font;
}

// Every style of the lexer in the editor's font on white paper, so keywords are not bold and
// embedded PHP is not tinted.
void StyleLexer(QsciLexer* lexer) {
  lexer->setDefaultFont(EditorFont());
  lexer->setFont(EditorFont(), -1);
  lexer->setDefaultPaper(Qt::white);
  lexer->setPaper(Qt::white, -1);
}

// The C and C++ highlighter: comments green, preprocessor lines and keywords blue.
void StyleCppLexer(QsciLexerCPP* lexer) {
  StyleLexer(lexer);
  const QColor green(0, 128, 0), blue(0, 0, 255);
  for (int style : {QsciLexerCPP::Comment, QsciLexerCPP::CommentLine, QsciLexerCPP::CommentDoc,
                    QsciLexerCPP::CommentLineDoc})
    lexer->setColor(green, style);
  for (int style : {QsciLexerCPP::PreProcessor, QsciLexerCPP::Keyword}) lexer->setColor(blue, style);
}

// The tree path of item: its child positions from the root down (the root itself: empty).
std::vector<int> PathOfItem(const QTreeWidgetItem* item) {
  std::vector<int> path;
  for (; item && item->parent(); item = item->parent())
    path.insert(path.begin(), item->parent()->indexOfChild(const_cast<QTreeWidgetItem*>(item)));
  return path;
}

// The shortcuts of the main window's commands; the editor must not take them.
constexpr QKeyCombination kMainWindowKeys[] = {
    Qt::CTRL | Qt::Key_O, QKeyCombination(Qt::Key_F5), Qt::CTRL | Qt::Key_S, Qt::CTRL | Qt::Key_I,
    Qt::CTRL | Qt::Key_U, Qt::CTRL | Qt::Key_E,        Qt::CTRL | Qt::Key_R, Qt::CTRL | Qt::Key_F,
    QKeyCombination(Qt::Key_F3), Qt::ALT | Qt::Key_End, QKeyCombination(Qt::Key_F1)};

}  // namespace

TForm_View::TForm_View(QWidget* parent) : QMdiSubWindow(parent) {
  setObjectName("Form_View");
  setWindowTitle("Form_View");
  setAttribute(Qt::WA_DeleteOnClose);
  BuildEditor();
  BuildLayout();
  BuildPopups();
  ConnectTree();
  // FormCreate: the chart kind of a new window.
  SpTBXItem_NSChart->setChecked(GlobalConfig.DefaultChartType == 1);
  SpTBXItem_FlowChart->setChecked(GlobalConfig.DefaultChartType != 1);
  SpTBXItem_PADChart->setChecked(GlobalConfig.DefaultChartType == 2);
}

TForm_View::~TForm_View() = default;

void TForm_View::BuildEditor() {
  SynEdit = new QsciScintilla;
  SynEdit->setObjectName("SynEdit");
  SynEdit->setFrameStyle(QFrame::NoFrame);
  SynEdit->setUtf8(true);
  SynEdit->setFont(EditorFont());
  SynEdit->setAutoIndent(true);
  SynEdit->setIndentationsUseTabs(false);
  SynEdit->setBackspaceUnindents(true);
  SynEdit->setTabIndents(true);
  SynEdit->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, 1UL);
  for (int margin = 0; margin < 5; ++margin) SynEdit->setMarginWidth(margin, 0);
  SynEdit->setMarginLineNumbers(0, true);
  for (QKeyCombination combination : kMainWindowKeys)
    for (const int key = combination.toCombined(); QsciCommand* command = SynEdit->standardCommands()->boundTo(key);) {
      if (command->key() == key) command->setKey(0);
      if (command->alternateKey() == key) command->setAlternateKey(0);
    }
  auto* cpp = new QsciLexerCPP(SynEdit);
  StyleCppLexer(cpp);
  SynCppSyn = cpp;
  SynJavaSyn = new QsciLexerJava(SynEdit);
  SynPasSyn = new QsciLexerPascal(SynEdit);
  SynPHPSyn = new QsciLexerHTML(SynEdit);
  for (QsciLexer* lexer : {SynJavaSyn, SynPasSyn, SynPHPSyn}) StyleLexer(lexer);
  SynEdit->setLexer(SynCppSyn);
}

void TForm_View::BuildLayout() {
  TreeView = new QTreeWidget;
  TreeView->setObjectName("TreeView");
  TreeView->setFrameStyle(QFrame::NoFrame);
  TreeView->setHeaderHidden(true);
  TreeView->setIndentation(19);
  TreeView->setRootIsDecorated(false);
  TreeView->setSelectionBehavior(QAbstractItemView::SelectRows);
  TreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TreeView->setContextMenuPolicy(Qt::CustomContextMenu);
  TreeView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  TreeView->header()->setStretchLastSection(false);
  TreeView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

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
  Panel_Left->installEventFilter(this);

  ImageView = new ChartImageView(&Image);
  ScrollBox = new QScrollArea;
  ScrollBox->setObjectName("ScrollBox");
  ScrollBox->setFrameStyle(QFrame::NoFrame);
  ScrollBox->setBackgroundRole(QPalette::Base);
  ScrollBox->setWidgetResizable(false);
  ScrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ScrollBox->setWidget(ImageView);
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
    SpTBXItem_FlowChart->setChecked(!checked);
    SpTBXItem_FlowChartClick();
  });
  connect(SpTBXItem_NSChart, &QAction::triggered, this, [this](bool checked) {
    SpTBXItem_NSChart->setChecked(!checked);
    SpTBXItem_NSChartClick();
  });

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
  Splitter_Left->setSizes({kLeftPanelWidth, 600});
}

void TForm_View::BuildPopups() {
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
  PopupMenu_Chart->addAction("Show/hide detail code", this, &TForm_View::PopItem_ChartShowDetailCodeClick);
}

void TForm_View::ConnectTree() {
  // TreeViewChange: a new selection redraws; the click that made it does not draw again.
  connect(TreeView, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
    if (treeRedrawHold_ > 0) return;
    changedByTree_ = current;
    TreeViewClick();
  });
  connect(TreeView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    const bool justDrawn = item == changedByTree_;
    changedByTree_ = nullptr;
    if (!justDrawn) TreeViewClick();
  });
  // TreeViewCollapsing: the root stays expanded.
  connect(TreeView, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
    if (!item->parent()) {
      ++treeRedrawHold_;
      item->setExpanded(true);
      --treeRedrawHold_;
      return;
    }
    if (treeRedrawHold_ == 0 && InSelectedSubtree(item)) TreeViewClick();
  });
  connect(TreeView, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
    if (treeRedrawHold_ == 0 && InSelectedSubtree(item)) TreeViewClick();
  });
  // A right click selects the node under the mouse before the popup opens.
  connect(TreeView, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    if (QTreeWidgetItem* item = TreeView->itemAt(pos)) TreeView->setCurrentItem(item);
    PopupMenu_TreeView->popup(TreeView->viewport()->mapToGlobal(pos));
  });
}

bool TForm_View::InSelectedSubtree(const QTreeWidgetItem* item) const {
  const QTreeWidgetItem* selected = TreeView->currentItem();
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
      this,
      [this] { ScrollSelectionIntoView(); },
      Qt::QueuedConnection);
  SynEdit->setTabWidth(GlobalConfig.TabStops);
  SynEdit->setEdgeMode(QsciScintilla::EdgeLine);
  SynEdit->setEdgeColumn(GlobalConfig.RightMargin);
  HighlightRect = {};
}

void TForm_View::closeEvent(QCloseEvent* event) {
  if (SynEdit->isModified()) {
    const std::string text = "Current File\r\r    \" " + FileName.toStdString() +
                             "\"\r\rhas been changed,Do you want save it?";
    const platform::MessageAnswer answer = platform::ShowMessageBox(
        {text, "Confirm", platform::MessageButtons::YesNoCancel, platform::MessageIcon::Question});
    if (answer == platform::MessageAnswer::Yes) {
      try {
        SaveCodeFile();
      } catch (const std::exception& error) {
        platform::ShowMessage(error.what());
        event->ignore();
        return;
      }
    } else if (answer != platform::MessageAnswer::No) {
      event->ignore();
      return;
    }
  }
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
            const QList<int> sizes = Splitter_Left->sizes();
            if (sizes[0] > 0 && sizes[0] <= kHiddenLeftPanelWidth) Splitter_Left->setSizes({0, sizes[0] + sizes[1]});
          },
          Qt::QueuedConnection);
    return false;
  }
  if (watched != ScrollBox->viewport()) return QMdiSubWindow::eventFilter(watched, event);
  const auto imagePoint = [this](const QPoint& viewportPoint) {
    return ImageView->mapFrom(ScrollBox->viewport(), viewportPoint);
  };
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
      PopupMenu_ChartPopup();
      PopupMenu_Chart->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    default: return QMdiSubWindow::eventFilter(watched, event);
  }
}

// --- Editor

void TForm_View::SetHighlighter(Highlighter highlighter) {
  switch (highlighter) {
    case Highlighter::Keep: return;
    case Highlighter::Cpp: SynEdit->setLexer(SynCppSyn); break;
    case Highlighter::Java: SynEdit->setLexer(SynJavaSyn); break;
    case Highlighter::Pascal: SynEdit->setLexer(SynPasSyn); break;
    case Highlighter::Php: SynEdit->setLexer(SynPHPSyn); break;
  }
}

void TForm_View::LoadSourceText(const SourceText& source) {
  const std::string& text = source.utf8;
  const size_t lineEnd = text.find_first_of("\r\n");
  if (lineEnd != std::string::npos)
    SynEdit->setEolMode(text[lineEnd] == '\n'                                              ? QsciScintilla::EolUnix
                        : lineEnd + 1 < text.size() && text[lineEnd + 1] == '\n' ? QsciScintilla::EolWindows
                                                                                   : QsciScintilla::EolMac);
  SynEdit->SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL, text.c_str());
  SynEdit->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
  SynEdit->setModified(false);
  Encoding = source.encoding;
  Bom = source.bom;
}

std::string TForm_View::EditorText() const {
  const long length = SynEdit->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  std::string text(size_t(length) + 1, '\0');
  SynEdit->SendScintilla(QsciScintillaBase::SCI_GETTEXT, static_cast<unsigned long>(length + 1), text.data());
  text.resize(size_t(length));
  return text;
}

void TForm_View::ShowLineNumbers(bool visible) {
  QFont font("Verdana");
  font.setPointSize(8);
  SynEdit->setMarginsFont(font);
  SynEdit->setMarginsForegroundColor(ToQColor(int32_t(0xFF000015)));
  SynEdit->setMarginLineNumbers(0, visible);
  if (visible)
    SynEdit->setMarginWidth(0, QString("0%1").arg(SynEdit->lines()));
  else
    SynEdit->setMarginWidth(0, 0);
}

void TForm_View::SaveCodeFile() {
  SaveSourceFile(FileName, EditorText(), Encoding, Bom);
  SynEdit->setModified(false);
  FileTime = platform::FileTimeStamp(FileName.toStdString());
}

void TForm_View::SelectSourceRange(int begPos, int endPos) {
  using Base = QsciScintillaBase;
  if (begPos < 0 || endPos < 0) {
    const long caret = SynEdit->SendScintilla(Base::SCI_GETCURRENTPOS);
    SynEdit->SendScintilla(Base::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(caret));
    return;
  }
  const long length = SynEdit->SendScintilla(Base::SCI_GETLENGTH);
  const bool beyondEnd = begPos >= length || endPos >= length;
  const long begin = std::min<long>(begPos, length);
  const long stop =
      endPos >= length ? length : SynEdit->SendScintilla(Base::SCI_POSITIONAFTER, static_cast<unsigned long>(endPos));
  // Anchor after the last byte, caret on the first.
  SynEdit->SendScintilla(Base::SCI_SETSEL, static_cast<unsigned long>(stop), begin);
  ScrollSelectionIntoView();
  if (beyondEnd) {
    const long line = SynEdit->SendScintilla(Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(begin));
    SynEdit->SendScintilla(Base::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(std::max(0L, line - 3)));
  }
}

void TForm_View::ScrollSelectionIntoView() {
  using Base = QsciScintillaBase;
  const long anchor = SynEdit->SendScintilla(Base::SCI_GETANCHOR);
  const long caret = SynEdit->SendScintilla(Base::SCI_GETCURRENTPOS);
  // The caret comes first: the whole selection shows when it fits, else its start.
  SynEdit->SendScintilla(Base::SCI_SCROLLRANGE, static_cast<unsigned long>(caret), anchor);
}

// --- Document state

bool TForm_View::DocumentUsable() const { return XMLDocument && !Building && XMLDocument->document_element(); }

XmlNode TForm_View::SelectedXmlNode() const {
  if (!DocumentUsable() || !TreeView->currentItem()) return {};
  return FindXmlNodeOfTreeNode(*XMLDocument, TreeView->currentItem());
}

void TForm_View::ForgetChartNodes() {
  drawnPath_.reset();
  pickedPath_.reset();
  changedByTree_ = nullptr;
}

QTreeWidgetItem* TForm_View::ItemAtPath(const std::vector<int>& path) const {
  QTreeWidgetItem* item = TreeView->topLevelItem(0);
  for (auto it = path.begin(); item && it != path.end(); ++it) item = item->child(*it);
  return item;
}

XmlNode TForm_View::XmlAtPath(const std::vector<int>& path) const {
  if (!DocumentUsable()) return {};
  return NodeAtPath(XMLDocument->document_element(), path);
}

QTreeWidgetItem* TForm_View::PickedNode() const {
  return pickedPath_ && DocumentUsable() ? ItemAtPath(*pickedPath_) : nullptr;
}

void TForm_View::SelectFirstNode() {
  QTreeWidgetItem* root = TreeView->topLevelItem(0);
  if (!root || root->childCount() == 0) return;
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
  if (Building || !DocumentUsable() || !item || !item->parent()) return;
  XmlNode node = FindXmlNodeOfTreeNode(*XMLDocument, item);
  if (!node) return;
  SyncExpandedToXml(item, node);
  SelectSourceRange(int(AttrInt(node, "BegPos")), int(AttrInt(node, "EndPos")));
  ScrollBox->horizontalScrollBar()->setValue(0);
  ScrollBox->verticalScrollBar()->setValue(0);
  DrawChart(node, SpTBXItem_FlowChart->isChecked());
  drawnPath_ = PathOfItem(item);
  QScrollBar* treeScroll = TreeView->horizontalScrollBar();
  treeScroll->setValue(treeScroll->value() - treeScroll->pageStep());
}

void TForm_View::DrawChart(XmlNode node, bool flowChart) {
  // A drawing that fails half-way leaves no chart to hit-test.
  drawnPath_.reset();
  HighlightRect = {};
  LastLayout = DrawChartOfKind(node, Image, GlobalConfig, flowChart);
  drawnFlowChart_ = flowChart;
  ImageView->ImageChanged();
}

void TForm_View::SwitchChartKind(QAction* clicked, QAction* other) {
  QTreeWidgetItem* item = TreeView->currentItem();
  if (!item || !DocumentUsable()) return;
  clicked->setChecked(!clicked->isChecked());
  other->setChecked(!clicked->isChecked());
  // The root has no chart of its own: the kind changes for the next drawing, the picture stays.
  if (!item->parent()) return;
  platform::RunGuarded([&] {
    DrawChart(FindXmlNodeOfTreeNode(*XMLDocument, item), SpTBXItem_FlowChart->isChecked());
    drawnPath_ = PathOfItem(item);
  });
}

void TForm_View::SpTBXItem_FlowChartClick() { SwitchChartKind(SpTBXItem_FlowChart, SpTBXItem_NSChart); }

void TForm_View::SpTBXItem_NSChartClick() { SwitchChartKind(SpTBXItem_NSChart, SpTBXItem_FlowChart); }

// --- The chart under the mouse

QTreeWidgetItem* TForm_View::NodeAtChartPoint(int x, int y) {
  const XmlNode drawn = drawnPath_ ? XmlAtPath(*drawnPath_) : XmlNode();
  if (!drawn) return nullptr;
  const std::optional<std::vector<int>> hit = ::NodeAtChartPoint(drawn, drawnFlowChart_, LastLayout, x, y);
  if (!hit) return nullptr;
  std::vector<int> path = *drawnPath_;
  path.insert(path.end(), hit->begin(), hit->end());
  return ItemAtPath(path);
}

void TForm_View::ImageMouseDown(int x, int y) {
  MouseDownX = x;
  MouseDownY = y;
  platform::RunGuarded([&] {
    QTreeWidgetItem* item = NodeAtChartPoint(x, y);
    if (!item) return;
    const XmlNode node = FindXmlNodeOfTreeNode(*XMLDocument, item);
    const ChartFrame frame = SelectionFrame(node, drawnFlowChart_, LastLayout);
    SelectSourceRange(int(AttrInt(node, "BegPos")), int(AttrInt(node, "EndPos")));
    pickedPath_ = PathOfItem(item);
    XorFrame(Image, HighlightRect, GlobalConfig.Color_Selected);
    HighlightRect = frame;
    XorFrame(Image, HighlightRect, GlobalConfig.Color_Selected);
    ImageView->update();
  });
}

void TForm_View::ImageMouseUp(int x, int y) {
  // The chart follows the drag; the stored point is the image point now under the mouse.
  QScrollBar* horizontal = ScrollBox->horizontalScrollBar();
  QScrollBar* vertical = ScrollBox->verticalScrollBar();
  const int oldX = horizontal->value(), oldY = vertical->value();
  horizontal->setValue(oldX - (x - MouseDownX));
  vertical->setValue(oldY - (y - MouseDownY));
  MouseDownX = x + (horizontal->value() - oldX);
  MouseDownY = y + (vertical->value() - oldY);
}

void TForm_View::ImageDblClick() {
  QTreeWidgetItem* item = nullptr;
  platform::RunGuarded([&] { item = NodeAtChartPoint(MouseDownX, MouseDownY); });
  if (!item) return;
  ChangeTreeThenRedraw([&] {
    if (item->childCount() == 0) {
      if (item != TreeView->currentItem() && item->parent()) SetNodeExpanded(item->parent(), false);
    } else {
      SetNodeExpanded(item, !item->isExpanded());
    }
  });
}

// --- Popups

void TForm_View::PopupMenu_ChartPopup() {
  const bool usable = HighlightRect.Exists() && PickedNode();
  for (QAction* item : PopupMenu_Chart->actions()) item->setEnabled(usable);
}

template <typename Change>
void TForm_View::ChangeTreeThenRedraw(Change change) {
  ++treeRedrawHold_;
  change();
  --treeRedrawHold_;
  TreeViewClick();
}

void TForm_View::PopItem_ExpandNodeClick() {
  if (QTreeWidgetItem* item = TreeView->currentItem()) ChangeTreeThenRedraw([&] {
      SetNodeExpanded(item, true);
      TreeView->scrollToItem(item);
    });
}

void TForm_View::PopItem_ShrinkNodeClick() {
  QTreeWidgetItem* item = TreeView->currentItem();
  if (item && item->parent()) ChangeTreeThenRedraw([&] {
      SetNodeExpanded(item, false);
      TreeView->scrollToItem(item);
    });
}

void TForm_View::PopItem_FullExpandNodeClick() {
  if (QTreeWidgetItem* item = TreeView->currentItem()) ChangeTreeThenRedraw([&] {
      SetSubtreeExpanded(item, true);
      TreeView->scrollToItem(item);
    });
}

void TForm_View::PopItem_FullShrinkNodeClick() {
  QTreeWidgetItem* item = TreeView->currentItem();
  if (item && item->parent()) ChangeTreeThenRedraw([&] {
      SetSubtreeExpanded(item, false);
      TreeView->scrollToItem(item);
    });
}

void TForm_View::PopItem_ExpandChartClick() {
  if (QTreeWidgetItem* item = PickedNode()) ChangeTreeThenRedraw([&] { SetNodeExpanded(item, true); });
}

void TForm_View::PopItem_ShrinkChartClick() {
  if (QTreeWidgetItem* item = PickedNode()) ChangeTreeThenRedraw([&] { SetNodeExpanded(item, false); });
}

void TForm_View::PopItem_FullExpandChartClick() {
  if (QTreeWidgetItem* item = PickedNode()) ChangeTreeThenRedraw([&] { SetSubtreeExpanded(item, true); });
}

void TForm_View::PopItem_FullShrinkChartClick() {
  if (QTreeWidgetItem* item = PickedNode()) ChangeTreeThenRedraw([&] { SetSubtreeExpanded(item, false); });
}

void TForm_View::PopItem_ChartShowDetailCodeClick() {
  QTreeWidgetItem* item = PickedNode();
  if (!item) return;
  platform::RunGuarded([&] {
    XmlNode node = FindXmlNodeOfTreeNode(*XMLDocument, item);
    if (AttrInt(node, "Mode") != kCodeMode) return;
    const long long current = HasAttr(node, "ShowDetailCode") ? AttrInt(node, "ShowDetailCode") : 0;
    switch (current) {
      case 0: SetAttr(node, "ShowDetailCode", ViewConfig.ShowDetailCode ? 2LL : 1LL); break;
      case 1: SetAttr(node, "ShowDetailCode", 2LL); break;
      case 2: SetAttr(node, "ShowDetailCode", 1LL); break;
      default: break;
    }
    Redraw();
  });
}
