#include "TreeExpansion.h"

void SetNodeExpanded(QTreeWidgetItem* item, bool expanded) {
  if (expanded || item->parent()) item->setExpanded(expanded);
}

void SetSubtreeExpanded(QTreeWidgetItem* item, bool expanded) {
  // Children first when collapsing, parents first when expanding, so each view update is small.
  if (expanded) SetNodeExpanded(item, true);
  for (int i = 0; i < item->childCount(); ++i) SetSubtreeExpanded(item->child(i), expanded);
  if (!expanded) SetNodeExpanded(item, false);
}

std::vector<int> TreeItemPath(const QTreeWidgetItem* item) {
  std::vector<int> path;
  // indexOfChild only reads, though Qt declares its argument non-const.
  for (; item && item->parent(); item = item->parent())
    path.insert(path.begin(), item->parent()->indexOfChild(const_cast<QTreeWidgetItem*>(item)));
  return path;
}
