// The largest top-level node of a document window's code tree, the one the chart benchmarks draw.
#pragma once

#include <QTreeWidget>
#include <QTreeWidgetItem>

inline int SubtreeSize(const QTreeWidgetItem* item) {
  int count = 1;
  for (int i = 0; i < item->childCount(); ++i) count += SubtreeSize(item->child(i));
  return count;
}

// Selects, and so draws, the top-level node with the most nodes below the root; returns its count.
inline int SelectLargestTopLevelNode(QTreeWidget& tree) {
  QTreeWidgetItem* root = tree.topLevelItem(0);
  QTreeWidgetItem* largest = root->child(0);
  for (int i = 1; i < root->childCount(); ++i)
    if (SubtreeSize(root->child(i)) > SubtreeSize(largest)) largest = root->child(i);
  tree.setCurrentItem(largest);
  return SubtreeSize(largest);
}
