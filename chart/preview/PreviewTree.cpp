/*
 * Stores the sample tree as owned child vectors with parent back-pointers and derives every
 * navigation from them, with no sibling links kept. Sibling and pre-order steps find a node's
 * position by a linear search of its parent's children. The pre-order moves ignore Expanded, which
 * is how the preview walks reach nodes below collapsed ones. BuildPreviewSampleTree fills the
 * three-node chain used by the previews.
 */
#include "PreviewTree.h"

#include <algorithm>

#include "NodeKinds.h"

namespace {

using Node = TPreviewTree::Node;

// The position of node among its parent's children.
size_t IndexInParent(const Node* node) {
  const auto& siblings = node->Parent->Children;
  return size_t(std::find_if(siblings.begin(), siblings.end(), [node](const auto& c) { return c.get() == node; }) -
                siblings.begin());
}

}  // namespace

Node* TPreviewTree::AddChild(Node* parent, TPreviewNode data) {
  auto child = std::make_unique<Node>();
  child->Data = std::move(data);
  child->Parent = parent;
  parent->Children.push_back(std::move(child));
  // The returned pointer stays valid as more children are added, because the vector holds
  // unique_ptrs: growth moves the pointers, not the nodes.
  return parent->Children.back().get();
}

void TPreviewTree::FullExpand(Node* node) {
  node->Expanded = true;
  for (auto& child : node->Children) FullExpand(child.get());
}

int TPreviewTree::Level(const Node* node) {
  // Starting at -1 discounts the invisible root. A top-level node has only the root above it and
  // gets 0, and the root itself gets -1.
  int level = -1;
  for (const Node* up = node->Parent; up; up = up->Parent) ++level;
  return level;
}

Node* TPreviewTree::FirstChild(const Node* node) {
  return node->Children.empty() ? nullptr : node->Children.front().get();
}

Node* TPreviewTree::LastChild(const Node* node) {
  return node->Children.empty() ? nullptr : node->Children.back().get();
}

Node* TPreviewTree::NextSibling(const Node* node) {
  // The root has no parent, so it has no siblings.
  if (!node->Parent) return nullptr;
  const size_t next = IndexInParent(node) + 1;
  return next < node->Parent->Children.size() ? node->Parent->Children[next].get() : nullptr;
}

int TPreviewTree::SubtreeCount(const Node* node) {
  int count = 1;
  for (const auto& child : node->Children) count += SubtreeCount(child.get());
  return count;
}

Node* TPreviewTree::NextInPreOrder(const Node* node) {
  if (Node* child = FirstChild(node)) return child;
  // A childless node climbs until it or an ancestor has a next sibling. In the sample tree,
  // Circle, For and ALL have none, and the root's NextSibling is null, so the result is null.
  for (const Node* up = node; up; up = up->Parent)
    if (Node* next = NextSibling(up)) return next;
  return nullptr;
}

Node* TPreviewTree::PreviousInPreOrder(const Node* node) {
  if (!node->Parent) return nullptr;
  const size_t index = IndexInParent(node);
  // When there is a previous sibling, the node just before in pre-order is that sibling's deepest
  // last descendant.
  if (index > 0) return LastInSubtree(node->Parent->Children[index - 1].get());
  // A first child steps back to its parent, but a top-level node yields null rather than the
  // invisible root.
  return node->Parent->Parent ? node->Parent : nullptr;
}

Node* TPreviewTree::LastInSubtree(Node* node) {
  Node* last = node;
  while (Node* child = LastChild(last)) last = child;
  return last;
}

TPreviewTree::Node* BuildPreviewSampleTree(TPreviewTree& tree) {
  // Each record sets Caption, Mode and BegPos in that order, and the layout fields keep -1.
  Node* all = tree.AddChild(tree.Root(), {"ALL", NodeKind::File, 100});
  Node* loop = tree.AddChild(all, {"For", NodeKind::For, 100});
  tree.AddChild(loop, {"Circle", NodeKind::LoopBody, 100});
  // AddChild creates collapsed nodes, so without this step the loop's body would be hidden rather
  // than placed and drawn.
  TPreviewTree::FullExpand(all);
  return all;
}
