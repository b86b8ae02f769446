// The code tree: a QTreeWidget that mirrors the structure XML node for node. A tree item and its
// XML node are paired only by their child positions, so the tree is never re-ordered or edited.
#pragma once

#include <QTreeWidget>

#include <vector>

#include "XmlDoc.h"

// The item data role that holds an item's image index (ModeToImageIndex of its kind; -1: none).
inline constexpr int CodeTreeImageRole = Qt::UserRole + 1;

// Text of the message shown for a child element without a Name attribute.
inline constexpr const char* NoNodeNameMessage = "Error when no node Name at %s : %d - %d";

// Rebuilds the tree from doc: one root item for the document element, then its children. A
// malformed Mode, BegPos or EndPos, or a subtree nested too deep (AddXmlChildNodes), throws
// XmlError; the tree then keeps the items added so far.
void BuildCodeTree(const pugi::xml_document& doc, QTreeWidget* tree);

// Adds the element children of node under item, and theirs below them, each collapsed, in document
// order. A child of node whose subtree is nested deeper than kMaxChartDepth levels is refused as the
// chart layouts refuse it (ThrowNestedTooDeep) when the walk first goes below that depth.
void AddXmlChildNodes(XmlNode node, QTreeWidgetItem* item);

// Writes the expanded state of item and all its descendants into the Expanded attributes ("True"
// or "False") of node and its descendants. An item without children counts as collapsed.
void SyncExpandedToXml(const QTreeWidgetItem* item, XmlNode node);

// The XML node that item stands for, found by its child-index path from the root; empty when
// item is null, doc has no document element or the path leaves the document.
XmlNode FindXmlNodeOfTreeNode(const pugi::xml_document& doc, const QTreeWidgetItem* item);

// The child positions from the root item down to item (empty for the root).
std::vector<int> TreeItemPath(const QTreeWidgetItem* item);
// The node at a child-index path below top (null when the path leaves the tree).
XmlNode NodeAtPath(XmlNode top, const std::vector<int>& path);
