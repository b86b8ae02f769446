// Code-tree items: expanding and collapsing them (the root, level 0, never collapses), and their
// child-index paths.
#pragma once

#include <QTreeWidgetItem>

#include <vector>

// Expands or collapses item by one level.
void SetNodeExpanded(QTreeWidgetItem* item, bool expanded);
// Expands or collapses item and all its descendants.
void SetSubtreeExpanded(QTreeWidgetItem* item, bool expanded);
// The child positions from the root down to item (empty for the root).
std::vector<int> TreeItemPath(const QTreeWidgetItem* item);
