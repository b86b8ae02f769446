/*
 * Handles the chart pane's state around the drawn node. A mouse press hit-tests the chart:
 * ::NodeAtChartPoint returns a path relative to the drawn node, which is joined to drawnPath_ to
 * find the tree item, and that item is stored as pickedPath_ and framed by XOR-ing HighlightRect
 * into Image. Mouse release scrolls by the drag distance. A double click, the popup items and the
 * chart-kind switch change the tree through ChangeTreeThenRedraw, which holds the tree's own
 * redraws and then redraws once. DrawCopyAtScale redraws the same node and frame into another
 * image for the exporters.
 */
#include "CodeView.h"

#include <QScrollBar>

#include "ChartScrollBox.h"
#include "CodeTree.h"
#include "CommandGuard.h"
#include "FlowChart.h"
#include "NSChart.h"
#include "NodeKinds.h"
#include "ScaledSizes.h"
#include "SysVars.h"
#include "XorFrame.h"

// The document window's chart pane: the chart-kind switch, clicks, drags and double clicks on the
// chart, and the popups.

void TForm_View::SwitchChartKind(QAction* clicked, QAction* other) {
  QTreeWidgetItem* item = TreeView->currentItem();
  // Without a node or a usable document the checks are not touched, so the actions keep the state
  // the triggered handler set.
  if (!item || !DocumentUsable()) return;
  clicked->setChecked(!clicked->isChecked());
  other->setChecked(!clicked->isChecked());
  // The root has no chart of its own: the kind changes for the next drawing, the picture stays.
  if (!item->parent()) return;
  platform::RunGuarded(
      [&] { DrawChart(item, FindXmlNodeOfTreeNode(*XMLDocument, item), SpTBXItem_FlowChart->isChecked()); });
}

void TForm_View::SpTBXItem_FlowChartClick() { SwitchChartKind(SpTBXItem_FlowChart, SpTBXItem_NSChart); }

void TForm_View::SpTBXItem_NSChartClick() { SwitchChartKind(SpTBXItem_NSChart, SpTBXItem_FlowChart); }

QTreeWidgetItem* TForm_View::NodeAtChartPoint(int x, int y) {
  const XmlNode drawn = drawnPath_ ? XmlAtPath(*drawnPath_) : XmlNode();
  if (!drawn) return nullptr;
  const std::optional<std::vector<int>> hit = ::NodeAtChartPoint(drawn, drawnFlowChart_, LastLayout, x, y);
  if (!hit) return nullptr;
  // For example, drawnPath_ {1} and hit {0, 2} give {1, 0, 2}, the absolute tree path.
  std::vector<int> path = *drawnPath_;
  path.insert(path.end(), hit->begin(), hit->end());
  return ItemAtPath(path);
}

void TForm_View::ImageMouseDown(int x, int y) {
  // Stored before the hit test, so a press that misses still anchors a drag and a double click.
  MouseDownX = x;
  MouseDownY = y;
  platform::RunGuarded([&] {
    QTreeWidgetItem* item = NodeAtChartPoint(x, y);
    if (!item) return;
    const XmlNode node = FindXmlNodeOfTreeNode(*XMLDocument, item);
    const ChartFrame frame = SelectionFrame(node, drawnFlowChart_, LastLayout);
    SelectSourceRange(int(AttrInt(node, "BegPos")), int(AttrInt(node, "EndPos")));
    pickedPath_ = TreeItemPath(item);
    // XOR-ing the old frame again restores its pixels. The new frame is then XOR-ed in.
    XorFrame(Image, HighlightRect, GlobalConfig.Color_Selected);
    HighlightRect = frame;
    XorFrame(Image, HighlightRect, GlobalConfig.Color_Selected);
    // Repaints the chart so the moved frame shows.
    ScrollBox->viewport()->update();
  });
}

ChartLayoutResult TForm_View::DrawCopyAtScale(ChartTiles& image, float scale) const {
  const XmlNode drawn = drawnPath_ ? XmlAtPath(*drawnPath_) : XmlNode();
  if (!drawn) throw std::runtime_error("The chart is no longer drawn");
  pugi::xml_document copy;
  // node points into the local copy, which lives only for this call.
  const XmlNode node = copy.append_copy(drawn);
  TKxConfig config = GlobalConfig;
  config.Scale = scale;
  // The window's measurer: each pass measures only the text lines the window has not seen.
  const ChartLayoutResult layout = drawnFlowChart_ ? DrawXmlFlowChart(node, image, config, *measurer_)
                                                   : DrawXmlNSChart(node, image, config, *measurer_);
  if (HighlightRect.Exists() && pickedPath_ && pickedPath_->size() >= drawnPath_->size()) {
    // For example, drawn {1} and picked {1, 0, 2} give {0, 2}, the picked node's path within the
    // copy.
    const std::vector<int> below(pickedPath_->begin() + std::ptrdiff_t(drawnPath_->size()), pickedPath_->end());
    const ChartFrame frame = SelectionFrame(NodeAtPath(node, below), drawnFlowChart_, layout);
    XorFrame(image, frame, GlobalConfig.Color_Selected);
  }
  return layout;
}

void TForm_View::ImageMouseUp(int x, int y) {
  // The chart follows the drag; the stored point is the image point now under the mouse.
  QScrollBar* horizontal = ScrollBox->horizontalScrollBar();
  QScrollBar* vertical = ScrollBox->verticalScrollBar();
  const int oldX = horizontal->value(), oldY = vertical->value();
  horizontal->setValue(oldX - (x - MouseDownX));
  vertical->setValue(oldY - (y - MouseDownY));
  // For example, press at 100, release at 130 with a scroll of 50: the scroll becomes 20 and the
  // stored point stays 100. If the scroll were clamped at 0, the stored point would be 130 - 50 =
  // 80.
  MouseDownX = x + (horizontal->value() - oldX);
  MouseDownY = y + (vertical->value() - oldY);
}

void TForm_View::ImageDblClick() {
  QTreeWidgetItem* item = nullptr;
  // Uses the point stored by the first click's press, since the double click is handled before its
  // second press.
  platform::RunGuarded([&] { item = NodeAtChartPoint(MouseDownX, MouseDownY); });
  if (!item) return;
  ChangeTreeThenRedraw([&] {
    if (item->childCount() == 0) {
      // A leaf that is not current collapses its parent. For the root's children this does
      // nothing, because SetNodeExpanded never collapses the root. A node with children toggles.
      if (item != TreeView->currentItem() && item->parent()) TreeView->SetNodeExpanded(item->parent(), false);
    } else {
      TreeView->SetNodeExpanded(item, !item->isExpanded());
    }
  });
}

// --- Popups

void TForm_View::PopupMenu_ChartPopup() {
  // Enabled only while a frame is drawn and the picked path still resolves to a tree item.
  const bool usable = HighlightRect.Exists() && PickedNode();
  for (QAction* item : PopupMenu_Chart->actions()) item->setEnabled(usable);
}

template <typename Change>
void TForm_View::ChangeTreeThenRedraw(Change change) {
  // A counter rather than a flag, so that holds taken elsewhere during the change stay in effect.
  // The redraw runs even if the change did nothing.
  ++treeRedrawHold_;
  change();
  --treeRedrawHold_;
  TreeViewClick();
}

void TForm_View::ExpandSelectedNode(ExpandProc expand, bool expanded) {
  QTreeWidgetItem* item = TreeView->currentItem();
  // Shrinking the root is not offered; expanding it is.
  if (!item || (!expanded && !item->parent())) return;
  ChangeTreeThenRedraw([&] {
    (TreeView->*expand)(item, expanded);
    TreeView->scrollToItem(item);
  });
}

void TForm_View::ExpandPickedNode(ExpandProc expand, bool expanded) {
  // With no picked node, nothing changes and nothing is redrawn.
  if (QTreeWidgetItem* item = PickedNode()) ChangeTreeThenRedraw([&] { (TreeView->*expand)(item, expanded); });
}

void TForm_View::PopItem_ExpandNodeClick() { ExpandSelectedNode(&CodeTreeView::SetNodeExpanded, true); }
void TForm_View::PopItem_ShrinkNodeClick() { ExpandSelectedNode(&CodeTreeView::SetNodeExpanded, false); }
void TForm_View::PopItem_FullExpandNodeClick() { ExpandSelectedNode(&CodeTreeView::SetSubtreeExpanded, true); }
void TForm_View::PopItem_FullShrinkNodeClick() { ExpandSelectedNode(&CodeTreeView::SetSubtreeExpanded, false); }
void TForm_View::PopItem_ExpandChartClick() { ExpandPickedNode(&CodeTreeView::SetNodeExpanded, true); }
void TForm_View::PopItem_ShrinkChartClick() { ExpandPickedNode(&CodeTreeView::SetNodeExpanded, false); }
void TForm_View::PopItem_FullExpandChartClick() { ExpandPickedNode(&CodeTreeView::SetSubtreeExpanded, true); }
void TForm_View::PopItem_FullShrinkChartClick() { ExpandPickedNode(&CodeTreeView::SetSubtreeExpanded, false); }

void TForm_View::PopItem_ChartShowDetailCodeClick() {
  QTreeWidgetItem* item = PickedNode();
  if (!item) return;
  platform::RunGuarded([&] {
    XmlNode node = FindXmlNodeOfTreeNode(*XMLDocument, item);
    // Only Code-mode nodes toggle. Other nodes return without redrawing. Redraw draws the selected
    // node's chart again, not the picked node's.
    if (AttrInt(node, "Mode") != NodeKind::Code) return;
    ToggleDetailCode(node, ViewConfig.ShowDetailCode);
    Redraw();
  });
}
