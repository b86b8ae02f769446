#include "CodeTreeView.h"

#include <QHeaderView>

#include <vector>

CodeTreeView::CodeTreeView() {
  setObjectName("TreeView");
  setFrameStyle(QFrame::NoFrame);
  setHeaderHidden(true);
  setIndentation(19);
  setRootIsDecorated(false);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setContextMenuPolicy(Qt::CustomContextMenu);
  // Every caption is one line: the view places rows without measuring each.
  setUniformRowHeights(true);
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  header()->setStretchLastSection(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void CodeTreeView::SetNodeExpanded(QTreeWidgetItem* item, bool expanded) {
  if (expanded || item->parent()) item->setExpanded(expanded);
}

void CodeTreeView::SetSubtreeExpanded(QTreeWidgetItem* item, bool expanded) {
  // While a layout is pending, the view only records each item's state; laying out after every
  // item would measure the shown rows once per item.
  scheduleDelayedItemsLayout();
  std::vector<QTreeWidgetItem*> pending{item};
  while (!pending.empty()) {
    QTreeWidgetItem* next = pending.back();
    pending.pop_back();
    SetNodeExpanded(next, expanded);
    for (int i = next->childCount() - 1; i >= 0; --i) pending.push_back(next->child(i));
  }
  executeDelayedItemsLayout();
}

void CodeTreeView::updateGeometries() {
  // The column fits its captions; as its least width the view's, it also fills the row.
  if (header()->minimumSectionSize() != viewport()->width()) header()->setMinimumSectionSize(viewport()->width());
  QTreeWidget::updateGeometries();
}
