// The flowchart's layout rules for one node, over any node access of LayoutNodes.h: how a node is
// shown, its size from its children's, and where its children go. The walks that apply them (a
// recursion over the structure XML, level-by-level walks over the sample tree) are the callers'.
#pragma once

#include <algorithm>
#include <cmath>

#include "ChartLayoutResult.h"
#include "ChartNodes.h"
#include "LayoutNodes.h"
#include "NodeKinds.h"
#include "ScaledSizes.h"

// A node's measured size, as its parent combines it.
struct TFlowSize {
  double W = 0;
  double H = 0;
  double E = 0;
};

// How a node is shown: a code box with its text, a box with its kind caption, nothing (an empty
// branch), or the figure of its kind with its children.
enum class FlowFigure { CodeText, Box, EmptyBranch, Composite };

template <class Nodes>
FlowFigure FlowFigureOf(const Nodes& nodes, typename Nodes::Node node, int kind) {
  auto leaf = [&] { return nodes.WithoutSource(node) ? FlowFigure::EmptyBranch : FlowFigure::Box; };
  if (kind == NodeKind::Code) return nodes.ShowsCodeText(node) ? FlowFigure::CodeText : leaf();
  const bool header = IsHeaderKind(kind);
  if (nodes.ChildCount(node) == 0 && !header) return leaf();
  if (!header && !nodes.Expanded(node)) return FlowFigure::Box;
  return FlowFigure::Composite;
}

namespace flow_rules {

// Children stacked top to bottom: the widest W and E, the sum of the heights.
template <class Nodes, class SizeOf>
TFlowSize StackSize(const Nodes& nodes, typename Nodes::Node node, const SizeOf& sizeOf) {
  TFlowSize stack = sizeOf(nodes.First(node));
  for (auto child = nodes.Next(nodes.First(node)); child; child = nodes.Next(child)) {
    TFlowSize size = sizeOf(child);
    stack.W = std::max(stack.W, size.W);
    stack.E = std::max(stack.E, size.E);
    stack.H += size.H;
  }
  return stack;
}

// The size of a node shown with its children, by kind.
template <class Nodes, class SizeOf>
TFlowSize CompositeSize(const Nodes& nodes, typename Nodes::Node node, int kind, const ScaledSizes& s,
                        const SizeOf& sizeOf) {
  const int count = nodes.ChildCount(node);
  const TFlowSize box{2.0 * s.BW, double(s.BH) + s.SV, 0};
  if (IsCaseItem(kind)) {
    if (count == 0) return {2.0 * s.BW, 0, 0};
    if (!nodes.Expanded(node)) {
      // A collapsed case item still measures its first child, which is neither placed nor drawn.
      sizeOf(nodes.First(node));
      return box;
    }
    return StackSize(nodes, node, sizeOf);
  }
  // A catch or finally without children shows its head only, as when collapsed.
  if (IsTryPart(kind) && (count == 0 || !nodes.Expanded(node))) return box;
  nodes.RequireChildren(node, kind, count);
  switch (kind) {
    case NodeKind::If: {
      TFlowSize yes = sizeOf(nodes.First(node));
      auto noNode = nodes.Last(node);
      TFlowSize no = sizeOf(noNode);
      if (nodes.WithoutSource(noNode)) return {yes.W + s.SH, yes.H + 2.0 * s.BH + 2.0 * s.SV, yes.E};
      return {yes.W + s.SH + no.E + no.W, std::max(yes.H, no.H) + 2.0 * s.BH + 2.0 * s.SV, yes.E};
    }
    case NodeKind::For: {
      TFlowSize body = sizeOf(nodes.First(node));
      return {body.W + s.SH, body.H + s.BH + 3.0 * s.SV, body.E + s.SH};
    }
    case NodeKind::While:
    case NodeKind::Repeat: {
      TFlowSize body = sizeOf(nodes.First(node));
      return {body.W + s.SH, body.H + 2.0 * s.BH + 4.0 * s.SV, body.E + s.SH};
    }
    case NodeKind::Switch: {
      auto first = nodes.First(node);
      TFlowSize sw = sizeOf(first);
      for (auto child = nodes.Next(first); child; child = nodes.Next(child)) {
        TFlowSize column = sizeOf(child);
        sw.W += 2.0 * s.SH + column.E + column.W;
        sw.H = std::max(sw.H, column.H);
      }
      sw.H += 2.0 * s.BH + 2.0 * s.SV + 2.0 * s.SV;
      return sw;
    }
    case NodeKind::Try: {
      TFlowSize stack = StackSize(nodes, node, sizeOf);
      return {stack.W, stack.H + 2.0 * s.BH + 2.0 * s.SV, stack.E};
    }
    case NodeKind::Catch:
    case NodeKind::Finally: {
      TFlowSize stack = StackSize(nodes, node, sizeOf);
      return {stack.W, stack.H + s.BH + s.SV, stack.E};
    }
    default: return StackSize(nodes, node, sizeOf);
  }
}

template <class Nodes>
void Place(const Nodes& nodes, typename Nodes::Node node, double x, double y) {
  nodes.Set(node, LayoutField::X, x);
  nodes.Set(node, LayoutField::Y, y);
}

// Children one below the other on the node's axis, the first at y.
template <class Nodes>
void PlaceStack(const Nodes& nodes, typename Nodes::Node node, double x, double y) {
  for (auto child = nodes.First(node); child; child = nodes.Next(child)) {
    Place(nodes, child, x, y);
    y += nodes.Get(child, LayoutField::H);
  }
}

}  // namespace flow_rules

// The node's W, H and E by its figure (a code node's text is rewritten trimmed), from its
// children's sizes as sizeOf(child) gives them.
template <class Nodes, class SizeOf>
TFlowSize FlowNodeSize(const Nodes& nodes, typename Nodes::Node node, int kind, const ChartLayoutContext& context,
                       const SizeOf& sizeOf) {
  const ScaledSizes& s = context.Sizes;
  switch (FlowFigureOf(nodes, node, kind)) {
    case FlowFigure::CodeText: {
      const CodeBoxSize code = nodes.MeasureCode(node, s, context.Measurer);
      return {code.W, code.H, 0};
    }
    case FlowFigure::Box: return {2.0 * s.BW, double(s.BH) + s.SV, 0};
    case FlowFigure::EmptyBranch: return {-1, -1, 0};
    case FlowFigure::Composite: break;
  }
  return flow_rules::CompositeSize(nodes, node, kind, s, sizeOf);
}

template <class Nodes>
void WriteFlowSize(const Nodes& nodes, typename Nodes::Node node, const TFlowSize& size) {
  nodes.Set(node, LayoutField::W, size.W);
  nodes.Set(node, LayoutField::H, size.H);
  nodes.Set(node, LayoutField::E, size.E);
}

// Writes X and Y of the children of a node shown with them, from its own X and Y and their sizes;
// the children's children are left to the caller's walk.
template <class Nodes>
void PlaceFlowChildrenOf(const Nodes& nodes, typename Nodes::Node node, int kind, const ScaledSizes& s) {
  using flow_rules::Place;
  const double x = nodes.Get(node, LayoutField::X), y = nodes.Get(node, LayoutField::Y);
  auto first = nodes.First(node);
  switch (kind) {
    case NodeKind::If: {
      auto no = nodes.Last(node);
      Place(nodes, first, x, y + 2.0 * s.BH + s.SV);
      Place(nodes, no, x + nodes.Get(first, LayoutField::W) + s.SH + nodes.Get(no, LayoutField::E),
            y + 2.0 * s.BH + s.SV);
      return;
    }
    case NodeKind::For: Place(nodes, first, x, y + s.BH + s.SV); return;
    case NodeKind::While: Place(nodes, first, x, y + 2.0 * s.BH + 2.0 * s.SV); return;
    case NodeKind::Repeat: Place(nodes, first, x, y + s.SV); return;
    case NodeKind::Switch: {
      // Columns side by side, 2 SH apart: each one's left extent 2 SH right of the last one's right edge.
      double right = 0;
      for (auto item = first; item; item = nodes.Next(item)) {
        double itemX = item == first ? x : right + 2.0 * s.SH + nodes.Get(item, LayoutField::E) + s.BW;
        Place(nodes, item, itemX, y + 2.0 * s.BH + 2.0 * s.SV);
        right = itemX + nodes.Get(item, LayoutField::W) - s.BW;
      }
      return;
    }
    case NodeKind::Try:
    case NodeKind::Catch:
    case NodeKind::Finally: flow_rules::PlaceStack(nodes, node, x, y + s.BH + s.SV); return;
    default: flow_rules::PlaceStack(nodes, node, x, y);
  }
}

// The top node's place: its axis SH + E + BW from the left, its top 2 SV + BH down, leaving room
// for the START terminal.
template <class Nodes>
void PlaceFlowTop(const Nodes& nodes, typename Nodes::Node top, const ScaledSizes& s) {
  flow_rules::Place(nodes, top, s.SH + nodes.Get(top, LayoutField::E) + s.BW, 2.0 * s.SV + s.BH);
}

// An empty branch drawn on its own shows as a box; then the image size with the margins and the
// room for the START and END terminals, as whole numbers.
template <class Nodes>
ChartExtent FinishFlowTop(const Nodes& nodes, typename Nodes::Node top, const ScaledSizes& s) {
  if (nodes.Get(top, LayoutField::W) <= 0) {
    nodes.Set(top, LayoutField::W, 2.0 * s.BW);
    nodes.Set(top, LayoutField::H, double(s.BH) + s.SV);
  }
  return {std::nearbyint(nodes.Get(top, LayoutField::E) + nodes.Get(top, LayoutField::W) + 2.0 * s.SH),
          std::nearbyint(nodes.Get(top, LayoutField::H) + 2.0 * s.SV + 2.0 * (double(s.BH) + s.SV))};
}
