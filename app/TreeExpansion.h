// Code-tree items: expanding and collapsing them (the root, level 0, never collapses).
#pragma once

#include <QTreeWidgetItem>

// Expands or collapses item by one level.
void SetNodeExpanded(QTreeWidgetItem* item, bool expanded);
// Expands or collapses item and all its descendants.
void SetSubtreeExpanded(QTreeWidgetItem* item, bool expanded);
