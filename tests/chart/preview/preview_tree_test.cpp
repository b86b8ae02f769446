/*
 * Checks how the preview tree is navigated. A fixture builds a fixed forest of six captioned
 * nodes. The tests walk it in pre-order in both directions and ask each node for its level, child
 * count, subtree size and neighbours. They also check that expanding a node reaches only its own
 * subtree, and that the sample tree has its three expanded nodes.
 */
#include "PreviewTree.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Node = TPreviewTree::Node;

// A (B (C, D), E), F
class PreviewTreeTest : public ::testing::Test {
 protected:
  // AddChild appends to the end of a node's children, so the order of these calls fixes sibling
  // order: D follows C, and E follows B under A.
  PreviewTreeTest() {
    a = tree.AddChild(tree.Root(), {"A"});
    b = tree.AddChild(a, {"B"});
    c = tree.AddChild(b, {"C"});
    d = tree.AddChild(b, {"D"});
    e = tree.AddChild(a, {"E"});
    f = tree.AddChild(tree.Root(), {"F"});
  }

  // Joins the captions from the start node onward, stepping until step returns null. The result
  // shows both the order of the visit and that the walk stops at the forest's edge.
  static std::string Walk(Node* from, Node* (*step)(const Node*)) {
    std::string names;
    for (Node* node = from; node; node = step(node)) names += node->Data.Caption;
    return names;
  }

  TPreviewTree tree;
  Node *a, *b, *c, *d, *e, *f;
};

TEST_F(PreviewTreeTest, PreOrderVisitsEveryNodeBothWays) {
  EXPECT_EQ(Walk(a, TPreviewTree::NextInPreOrder), "ABCDEF");
  EXPECT_EQ(Walk(f, TPreviewTree::PreviousInPreOrder), "FEDCBA");
}

TEST_F(PreviewTreeTest, NodesKnowTheirPlace) {
  // Level counts from 0 at the top-level nodes. Subtree counts the node itself, so a leaf gives 1
  // and A gives 5. D has no next sibling even though E follows it in pre-order, and a leaf is its
  // own last node in its subtree.
  const struct {
    Node* Tested;
    int Level, Children, Subtree;
    Node *First, *Last, *Next, *LastInSubtree;
  } cases[] = {
      {a, 0, 2, 5, b, e, f, e},
      {b, 1, 2, 3, c, d, e, d},
      {c, 2, 0, 1, nullptr, nullptr, d, c},
      {d, 2, 0, 1, nullptr, nullptr, nullptr, d},
      {e, 1, 0, 1, nullptr, nullptr, nullptr, e},
      {f, 0, 0, 1, nullptr, nullptr, nullptr, f},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.Tested->Data.Caption);
    EXPECT_EQ(TPreviewTree::Level(row.Tested), row.Level);
    EXPECT_EQ(TPreviewTree::ChildCount(row.Tested), row.Children);
    EXPECT_EQ(TPreviewTree::SubtreeCount(row.Tested), row.Subtree);
    EXPECT_EQ(TPreviewTree::FirstChild(row.Tested), row.First);
    EXPECT_EQ(TPreviewTree::LastChild(row.Tested), row.Last);
    EXPECT_EQ(TPreviewTree::NextSibling(row.Tested), row.Next);
    EXPECT_EQ(TPreviewTree::LastInSubtree(row.Tested), row.LastInSubtree);
  }
}

// Nodes start collapsed. FullExpand(b) sets B, C and D but leaves B's parent A, its sibling E and
// the unrelated F collapsed.
TEST_F(PreviewTreeTest, FullExpandReachesTheSubtreeOnly) {
  EXPECT_FALSE(a->Expanded);
  TPreviewTree::FullExpand(b);
  EXPECT_TRUE(b->Expanded && c->Expanded && d->Expanded);
  EXPECT_FALSE(a->Expanded || e->Expanded || f->Expanded);
}

// The sample is the root's first child, and every node in it is expanded with BegPos 100.
TEST(PreviewSampleTree, IsTheThreeNodeLoopAllExpanded) {
  TPreviewTree tree;
  Node* all = BuildPreviewSampleTree(tree);
  ASSERT_EQ(TPreviewTree::FirstChild(tree.Root()), all);
  std::string walk;
  for (Node* node = all; node; node = TPreviewTree::NextInPreOrder(node)) {
    EXPECT_TRUE(node->Expanded);
    EXPECT_EQ(node->Data.BegPos, 100);
    walk += node->Data.Caption + ":" + std::to_string(node->Data.Mode) + " ";
  }
  EXPECT_EQ(walk, "ALL:-1 For:501 Circle:503 ");
}

}  // namespace
