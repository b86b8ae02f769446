#include "CodeTree.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ChartNodes.h"
#include "CodeTreeIcons.h"
#include "KindCaptions.h"
#include "MessageSeam.h"
#include "TreeCaption.h"

namespace {

// An item captioned with the node's Name on one line; a Name that does not show whole is its tooltip.
QTreeWidgetItem* NewTreeItem(XmlNode node) {
  const QString name = QString::fromStdString(AttrTextOr(node, "Name", ""));
  auto* item = new QTreeWidgetItem({TreeCaption(name)});
  if (item->text(0) != name) item->setToolTip(0, name);
  return item;
}

void SetImage(QTreeWidgetItem* item, int imageIndex) {
  item->setIcon(0, CodeTreeIcon(imageIndex));
  item->setData(0, CodeTreeImageRole, imageIndex);
}

void ReportMissingName(XmlNode child) {
  const long long beg = AttrInt(child, "BegPos");
  const long long end = AttrInt(child, "EndPos");
  std::string text(std::snprintf(nullptr, 0, NoNodeNameMessage, child.name(), int(beg), int(end)), '\0');
  std::snprintf(text.data(), text.size() + 1, NoNodeNameMessage, child.name(), int(beg), int(end));
  platform::ShowMessage(text);
}

}  // namespace

void BuildCodeTree(const pugi::xml_document& doc, QTreeWidget* tree) {
  tree->clear();
  const XmlNode element = doc.document_element();
  if (!element) return;
  // The items are built detached and attached once, which spares the view a signal per item.
  QTreeWidgetItem* root = NewTreeItem(element);
  SetImage(root, 0);
  try {
    AddXmlChildNodes(element, root);
  } catch (...) {
    tree->addTopLevelItem(root);
    throw;
  }
  tree->addTopLevelItem(root);
}

void AddXmlChildNodes(XmlNode node, QTreeWidgetItem* item) {
  // An explicit walk in document order: the tree's items, and Qt's own walks over them, stay within
  // the depth the charts take, however deep the document is nested.
  struct Level {
    XmlNode Next;  // the next child to add, null when all are added
    QTreeWidgetItem* Item;
  };
  std::vector<Level> levels{{FirstElement(node), item}};
  XmlNode top;
  while (!levels.empty()) {
    Level& level = levels.back();
    const XmlNode child = level.Next;
    if (!child) {
      levels.pop_back();
      continue;
    }
    level.Next = NextElement(child);
    if (levels.size() == 1) top = child;
    if (!HasAttr(child, "Name")) ReportMissingName(child);
    QTreeWidgetItem* childItem = NewTreeItem(child);
    level.Item->addChild(childItem);
    SetImage(childItem, ModeToImageIndex(int(AttrInt(child, "Mode"))));
    if (const XmlNode grandchild = FirstElement(child)) {
      if (levels.size() > size_t(kMaxChartDepth)) ThrowNestedTooDeep(top);
      levels.push_back({grandchild, childItem});
    }
  }
}

void SyncExpandedToXml(const QTreeWidgetItem* item, XmlNode node) {
  const auto sync = [](const QTreeWidgetItem* item, XmlNode node) {
    SetAttr(node, "Expanded", item->isExpanded() && item->childCount() > 0 ? "True" : "False");
  };
  // An explicit walk, however deep the tree; in the order of a recursive one, so that a fault is
  // met at the same point.
  struct Level {
    const QTreeWidgetItem* Item;
    XmlNode Node;
    int NextIndex;
    XmlNode NextChild;
  };
  sync(item, node);
  std::vector<Level> levels{{item, node, 0, FirstElement(node)}};
  while (!levels.empty()) {
    Level& level = levels.back();
    if (level.NextIndex == level.Item->childCount()) {
      levels.pop_back();
      continue;
    }
    if (!level.NextChild)
      throw XmlError(DescribeNode(level.Node) + ": the code tree has more children than the XML node");
    const QTreeWidgetItem* childItem = level.Item->child(level.NextIndex++);
    const XmlNode child = level.NextChild;
    level.NextChild = NextElement(child);
    sync(childItem, child);
    levels.push_back({childItem, child, 0, FirstElement(child)});
  }
}

XmlNode FindXmlNodeOfTreeNode(const pugi::xml_document& doc, const QTreeWidgetItem* item) {
  const XmlNode root = doc.document_element();
  if (!item || !root) return XmlNode();
  return NodeAtPath(root, TreeItemPath(item));
}

std::vector<int> TreeItemPath(const QTreeWidgetItem* item) {
  std::vector<int> path;
  // indexOfChild only reads, though Qt declares its argument non-const.
  for (; item && item->parent(); item = item->parent())
    path.push_back(item->parent()->indexOfChild(const_cast<QTreeWidgetItem*>(item)));
  std::reverse(path.begin(), path.end());
  return path;
}

XmlNode NodeAtPath(XmlNode top, const std::vector<int>& path) {
  XmlNode node = top;
  for (auto index = path.begin(); index != path.end() && node; ++index) node = ChildAt(node, *index);
  return node;
}
