// The options dialog's sample chart tree: plain nodes carrying a TPreviewNode record each, with
// the navigation the preview engines walk it by.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The data of one sample node: what a structure-XML node would say, and its layout as the preview
// engine that ran last left it (-1.0: not computed in that drawing).
struct TPreviewNode {
  std::string Caption;  // the node's text (UTF-8); also the statement text of a code node
  int16_t Mode = 0;
  int32_t BegPos = 0;
  float X = -1, Y = -1, W = -1, H = -1, E = -1;
};

class TPreviewTree {
 public:
  struct Node {
    TPreviewNode Data;
    bool Expanded = false;
    Node* Parent = nullptr;
    std::vector<std::unique_ptr<Node>> Children;
  };

  // The invisible root, parent of the top-level nodes.
  Node* Root() { return &root_; }
  // Appends a collapsed node carrying data as the last child of parent.
  Node* AddChild(Node* parent, TPreviewNode data);
  // Expands node and all its descendants.
  static void FullExpand(Node* node);

  // The number of ancestors below the root: 0 for a top-level node.
  static int Level(const Node* node);
  static Node* FirstChild(const Node* node);
  static Node* LastChild(const Node* node);
  // Null after the last child.
  static Node* NextSibling(const Node* node);
  static int ChildCount(const Node* node) { return int(node->Children.size()); }
  // The nodes of node's subtree, node included.
  static int SubtreeCount(const Node* node);
  // Pre-order over the whole tree whatever is collapsed; null past the last node or before the
  // first top-level node.
  static Node* NextInPreOrder(const Node* node);
  static Node* PreviousInPreOrder(const Node* node);
  // The last node of node's subtree in pre-order (its deepest last descendant; node itself when
  // it has no children).
  static Node* LastInSubtree(Node* node);

 private:
  Node root_;
};

// Builds the options dialog's sample tree into the empty tree: "ALL" (Mode -1) holding "For" (501)
// holding "Circle" (503), each with BegPos 100, all expanded. Returns "ALL".
TPreviewTree::Node* BuildPreviewSampleTree(TPreviewTree& tree);
