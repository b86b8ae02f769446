/*
 * Implements the preview walks by counting steps rather than looking for an end. Each walk takes
 * exactly SubtreeCount steps along the pre-order of the whole tree, so it covers top's subtree and
 * nothing beyond it. Measuring scans the subtree backwards once for each level, deepest first, so
 * every parent finds its children's fields already written. Placing then resets or places nodes
 * top-down.
 */
#include "PreviewWalk.h"

#include <algorithm>
#include <exception>

using Node = TPreviewTree::Node;

void ResetPreviewLayout(Node* node) {
  for (auto& child : node->Children) {
    TPreviewNode& d = child->Data;
    d.X = d.Y = d.W = d.H = d.E = -1.0f;
    ResetPreviewLayout(child.get());
  }
}

void WalkPreviewSubtree(Node* top, const std::function<void(Node*)>& visit) {
  Node* node = top;
  // Pre-order would continue into top's following siblings, so counting steps is what ends the
  // walk exactly after the subtree.
  for (int step = TPreviewTree::SubtreeCount(top); step > 0; --step, node = TPreviewTree::NextInPreOrder(node))
    visit(node);
}

void MeasurePreviewLevels(Node* top, const std::function<void(Node*)>& measure,
                          const std::function<void(int level, int step)>& failed) {
  int lowest = 99999, highest = 0;
  WalkPreviewSubtree(top, [&](Node* node) {
    lowest = std::min(lowest, TPreviewTree::Level(node));
    highest = std::max(highest, TPreviewTree::Level(node));
  });
  const int count = TPreviewTree::SubtreeCount(top);
  // With the sample tree from ALL (level 0), Circle at level 2 is measured first, then For, then
  // ALL.
  for (int level = highest; level >= lowest; --level) {
    Node* node = TPreviewTree::LastInSubtree(top);
    // Each level scans all count nodes backwards from the subtree's last node and skips the other
    // levels, so the work is count times the number of levels.
    for (int step = 0; step < count; ++step, node = TPreviewTree::PreviousInPreOrder(node)) {
      if (TPreviewTree::Level(node) != level) continue;
      try {
        measure(node);
      } catch (const std::exception&) {
        if (!failed) throw;
        failed(level, step);
        // Returning here ends all measuring, and the nodes not yet measured keep their earlier
        // fields.
        return;
      }
    }
  }
}

void PlacePreviewSubtree(Node* top, const std::function<void(Node*)>& placeChildren) {
  WalkPreviewSubtree(top, [&](Node* node) {
    if (node->Children.empty()) return;
    // A collapsed node's descendants are reset just before the walk reaches them. They then fail
    // the -1.0 test below, so they are neither placed nor drawn.
    if (!node->Expanded)
      ResetPreviewLayout(node);
    else if (node->Data.X != -1.0f || node->Data.Y != -1.0f)
      placeChildren(node);
  });
}
