// The NS chart's layout rules for one node, over any node access of LayoutNodes.h: how a node is
// shown, its size from its children's, and the rectangles of its children. The walks that apply
// them are the callers'.
#pragma once

#include <algorithm>
#include <cmath>

#include "ChartLayoutResult.h"
#include "ChartNodes.h"
#include "LayoutNodes.h"
#include "NodeKinds.h"
#include "ScaledSizes.h"

// How a node is shown: a code box with its text, a box with its kind caption, or the figure of its
// kind (with its children when expanded). Case items, catch and finally always show their figure.
enum class NSFigure { CodeText, Box, Composite };

template <class Nodes>
NSFigure NSFigureOf(const Nodes& nodes, typename Nodes::Node node, int kind) {
  if (IsHeaderKind(kind)) return NSFigure::Composite;
  if (nodes.ChildCount(node) == 0)
    return kind == NodeKind::Code && nodes.ShowsCodeText(node) ? NSFigure::CodeText : NSFigure::Box;
  return nodes.Expanded(node) ? NSFigure::Composite : NSFigure::Box;
}

// A node's measured width and height, as its parent combines them.
struct TNSSize {
  double W = 0;
  double H = 0;
};

namespace ns_rules {

// Size of an expanded node with children, from its children's sizes.
template <class Nodes, class SizeOf>
TNSSize CombineChildren(const Nodes& nodes, typename Nodes::Node node, int kind, TNSSize first, const ScaledSizes& s,
                        const SizeOf& sizeOf) {
  switch (kind) {
    case NodeKind::If: {
      const TNSSize no = sizeOf(nodes.Last(node));
      return {first.W + no.W, std::max(first.H, no.H) + s.BH};
    }
    case NodeKind::For:
    case NodeKind::While:
    case NodeKind::Repeat: return {first.W + s.SH, first.H + s.BH};
    default: break;
  }
  double widest = first.W, tallest = first.H, sumW = first.W, sumH = first.H;
  for (auto child = nodes.Next(nodes.First(node)); child; child = nodes.Next(child)) {
    const TNSSize size = sizeOf(child);
    widest = std::max(widest, size.W);
    tallest = std::max(tallest, size.H);
    sumW += size.W;
    sumH += size.H;
  }
  switch (kind) {
    case NodeKind::Switch: return {sumW, tallest + s.BH};
    case NodeKind::Try: return {widest + s.SH, s.BH + sumH};
    case NodeKind::CaseItem:
    case NodeKind::DefaultItem:
    case NodeKind::Catch:
    case NodeKind::Finally: return {widest, s.BH + sumH};
    default: return {widest, sumH};
  }
}

template <class Nodes>
void SetRect(const Nodes& nodes, typename Nodes::Node node, double x, double y, double w, double h) {
  nodes.Set(node, LayoutField::X, x);
  nodes.Set(node, LayoutField::Y, y);
  nodes.Set(node, LayoutField::W, w);
  nodes.Set(node, LayoutField::H, h);
}

// Children stacked from offset below the node's top, each as wide as the column; the last one
// reaches the node's bottom.
template <class Nodes>
void StackChildren(const Nodes& nodes, typename Nodes::Node node, double x, double y, double w, double h,
                   float offset) {
  typename Nodes::Node last{};
  for (auto child = nodes.First(node); child; child = nodes.Next(child)) {
    nodes.Set(child, LayoutField::X, x);
    nodes.Set(child, LayoutField::Y, y + offset);
    nodes.Set(child, LayoutField::W, w);
    offset += float(nodes.Get(child, LayoutField::H));
    last = child;
  }
  if (last) nodes.Set(last, LayoutField::H, y + h - nodes.Get(last, LayoutField::Y));
}

}  // namespace ns_rules

// The node's W and H by its figure (a code node's text is rewritten trimmed), from its children's
// sizes as sizeOf(child) gives them; the first child is measured whenever there is one.
template <class Nodes, class SizeOf>
TNSSize NSNodeSize(const Nodes& nodes, typename Nodes::Node node, int kind, const ChartLayoutContext& context,
                   const SizeOf& sizeOf) {
  const ScaledSizes& s = context.Sizes;
  const int count = nodes.ChildCount(node);
  TNSSize size{2.0f * s.BW, s.BH};
  const NSFigure figure = NSFigureOf(nodes, node, kind);
  if (figure == NSFigure::CodeText) {
    const CodeBoxSize box = nodes.MeasureCode(node, s, context.Measurer);
    return {box.W, box.H};
  }
  if (figure != NSFigure::Composite) return size;
  TNSSize first;
  if (count > 0) first = sizeOf(nodes.First(node));
  if (IsCaseItem(kind) && (count == 0 || !nodes.Expanded(node))) return size;  // a header row only
  if (IsTryPart(kind) && (count == 0 || !nodes.Expanded(node))) {
    size.H = 2.0f * s.BH;  // also the size of an expanded catch or finally without children
    return size;
  }
  nodes.RequireChildren(node, kind, count);
  return ns_rules::CombineChildren(nodes, node, kind, first, s, sizeOf);
}

// From the node's own rectangle, positions its children, widening and lengthening them so that
// they fill it; the children's children are left to the caller's walk.
template <class Nodes>
void PlaceNSChildrenOf(const Nodes& nodes, typename Nodes::Node node, int kind, const ScaledSizes& s) {
  using F = LayoutField;
  const double x = nodes.Get(node, F::X), y = nodes.Get(node, F::Y);
  const double w = nodes.Get(node, F::W), h = nodes.Get(node, F::H);
  auto first = nodes.First(node);
  switch (kind) {
    case NodeKind::If: {
      auto no = nodes.Last(node);
      const double yesW = nodes.Get(first, F::W);
      nodes.Set(first, F::X, x);
      nodes.Set(first, F::Y, y + s.BH);
      nodes.Set(no, F::X, x + yesW);
      nodes.Set(no, F::Y, nodes.Get(first, F::Y));
      nodes.Set(first, F::H, h - s.BH);
      nodes.Set(no, F::H, nodes.Get(first, F::H));
      nodes.Set(no, F::W, w - yesW);  // all widening goes to the no branch
      return;
    }
    case NodeKind::For: ns_rules::SetRect(nodes, first, x, y + s.BH, w - s.SH, h - s.BH); return;
    case NodeKind::While: ns_rules::SetRect(nodes, first, x + s.SH, y + s.BH, w - s.SH, h - s.BH); return;
    case NodeKind::Repeat: ns_rules::SetRect(nodes, first, x, y, w - s.SH, h - s.BH); return;
    case NodeKind::Switch: {
      float left = float(x);
      typename Nodes::Node last{};
      for (auto item = first; item; item = nodes.Next(item)) {
        nodes.Set(item, F::X, left);
        nodes.Set(item, F::Y, y + s.BH);
        nodes.Set(item, F::H, h - s.BH);
        left += float(nodes.Get(item, F::W));
        last = item;
      }
      nodes.Set(last, F::W, x + w - nodes.Get(last, F::X));
      return;
    }
    case NodeKind::CaseItem:
    case NodeKind::DefaultItem:
    case NodeKind::Catch:
    case NodeKind::Finally: ns_rules::StackChildren(nodes, node, x, y, w, h, s.BH); return;
    case NodeKind::Try: ns_rules::StackChildren(nodes, node, x + s.SH, y, w - s.SH, h, s.BH); return;
    default: ns_rules::StackChildren(nodes, node, x, y, w, h, 0.0f);
  }
}

// Writes the node's W and H; E is always 0.
template <class Nodes>
void WriteNSSize(const Nodes& nodes, typename Nodes::Node node, const TNSSize& size) {
  nodes.Set(node, LayoutField::W, size.W);
  nodes.Set(node, LayoutField::H, size.H);
  nodes.Set(node, LayoutField::E, 0);
}

// The top node's rectangle starts at SH, 2 × SV + BH, leaving room for the START terminal.
template <class Nodes>
void PlaceNSTop(const Nodes& nodes, typename Nodes::Node top, const ScaledSizes& s) {
  nodes.Set(top, LayoutField::X, s.SH);
  nodes.Set(top, LayoutField::Y, 2.0f * s.SV + s.BH);
}

// The image size of the measured top node: SH on either side, room for the START and END terminals
// above and below.
template <class Nodes>
ChartExtent FinishNSTop(const Nodes& nodes, typename Nodes::Node top, const ScaledSizes& s) {
  return {std::nearbyint(nodes.Get(top, LayoutField::W) + 2.0 * s.SH),
          std::nearbyint(nodes.Get(top, LayoutField::H) + 2.0 * s.SV + 2.0 * (s.BH + s.SV))};
}
