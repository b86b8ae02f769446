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
