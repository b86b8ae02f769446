// The document window's code tree view: rows of one height, a column as wide as its captions but
// never narrower than the view, so a selection spans the whole row, and expansion of whole subtrees
// laid out once, so that its cost follows the items changed.
#pragma once

#include <QTreeWidget>

class CodeTreeView : public QTreeWidget {
 public:
  CodeTreeView();

  // Expands or collapses item by one level; the root (level 0) never collapses.
  void SetNodeExpanded(QTreeWidgetItem* item, bool expanded);
  // Expands or collapses item and all its descendants (the root stays expanded). The view records
  // each state and lays out its rows once, at the end, instead of once per item.
  void SetSubtreeExpanded(QTreeWidgetItem* item, bool expanded);

 protected:
  void updateGeometries() override;
};
