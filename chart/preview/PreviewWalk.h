// The walks both preview engines take over a subtree of the sample tree: measuring level by level
// from the deepest up, each level by a backward pre-order walk, so that every node is measured
// after all of its descendants (those below a collapsed node included).
#pragma once

#include <functional>

#include "PreviewTree.h"

// Sets X, Y, W, H and E of every descendant of node to -1.0 (hidden); node itself is not changed.
void ResetPreviewLayout(TPreviewTree::Node* node);

// Calls measure(node) for every node of top's subtree, deepest level first, each level walked
// backwards in pre-order from the subtree's last node. On an exception, calls failed(level, step)
// with the level being measured and the 0-based step of its walk, and stops; without failed, the
// exception goes on to the caller.
void MeasurePreviewLevels(TPreviewTree::Node* top, const std::function<void(TPreviewTree::Node*)>& measure,
                          const std::function<void(int level, int step)>& failed);

// Calls visit(node) for every node of top's subtree in pre-order, top first.
void WalkPreviewSubtree(TPreviewTree::Node* top, const std::function<void(TPreviewTree::Node*)>& visit);

// The placing walk over top's subtree in pre-order: a collapsed node hides all its descendants
// (ResetPreviewLayout); a shown node with children (its X or Y not -1.0) has them placed by
// placeChildren(node), before the walk reaches them.
void PlacePreviewSubtree(TPreviewTree::Node* top, const std::function<void(TPreviewTree::Node*)>& placeChildren);
