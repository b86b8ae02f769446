// The flowchart figure of one node, over any node access of LayoutNodes.h, drawn from its layout
// values on a FlowTarget: the shapes of its kind and the lines that join its children, but not
// the children.
#pragma once

#include <algorithm>

#include "ChartText.h"
#include "FlowRules.h"
#include "FlowTarget.h"
#include "KindCaptions.h"
#include "NodeKinds.h"

namespace flow_figures {

template <class Nodes>
void ReadCurrentValues(const Nodes& nodes, typename Nodes::Node node, FlowTarget& canvas) {
  canvas.X = nodes.Get(node, LayoutField::X);
  canvas.Y = nodes.Get(node, LayoutField::Y);
  canvas.E = nodes.Get(node, LayoutField::E);
  canvas.W = nodes.Get(node, LayoutField::W);
  canvas.H = nodes.Get(node, LayoutField::H);
}

// The bottom of a child: its Y + H.
template <class Nodes>
double Bottom(const Nodes& nodes, typename Nodes::Node child) {
  return nodes.Get(child, LayoutField::Y) + nodes.Get(child, LayoutField::H);
}

template <class Nodes>
QString Name(const Nodes& nodes, typename Nodes::Node node) {
  return ChartDisplayText(nodes.NameText(node));
}

// A box at the current point with its connector down the gap below it.
inline void DrawConnectedBox(FlowTarget& c, const QString& text, bool sideBars) {
  c.Box(text, sideBars, c.X, c.Y);
  c.Lines({{c.X, c.Y + c.Sizes.BH}, {c.X, c.Y + c.Sizes.BH + c.Sizes.SV}});
}

template <class Nodes>
void DrawIf(const Nodes& nodes, typename Nodes::Node node, FlowTarget& c) {
  const ScaledSizes& s = c.Sizes;
  const double X = c.X, Y = c.Y, H = c.H, xR = X - s.BW + c.W;
  auto yes = nodes.First(node), no = nodes.Last(node);
  c.Decision(Name(nodes, node), X, Y);
  c.Lines({{X, Y + 2 * s.BH}, {X, Y + 2 * s.BH + s.SV}});
  if (nodes.Get(no, LayoutField::W) == -1) {
    c.Lines({{X + s.BW, Y + s.BH}, {xR, Y + s.BH}, {xR, Y + H - s.SV}, {X, Y + H - s.SV}, {X, Y + H}});
    c.Arrow(ArrowDirection::Down, {xR, Y + H / 2});
  } else {
    const double noX = nodes.Get(no, LayoutField::X), noY = nodes.Get(no, LayoutField::Y);
    c.Lines({{X + s.BW, Y + s.BH}, {noX, Y + s.BH}, {noX, noY}});
    c.Lines({{noX, Bottom(nodes, no)}, {noX, Y + H - s.SV}, {X, Y + H - s.SV}, {X, Y + H}});
  }
  c.Lines({{X, Bottom(nodes, yes)}, {X, Y + H}});
}

template <class Nodes>
void DrawFor(const Nodes& nodes, typename Nodes::Node node, FlowTarget& c) {
  const ScaledSizes& s = c.Sizes;
  const double X = c.X, Y = c.Y, H = c.H, xR = X - s.BW + c.W, xL = X - s.BW - c.E;
  c.ForShape({{X - s.BW, Y},
              {xR - s.SH - s.BH, Y},
              {xR - s.SH, Y + s.BH / 2},
              {xR - s.SH - s.BH, Y + s.BH},
              {X - s.BW, Y + s.BH},
              {X - s.BW, Y}});
  // A body that rounds to nothing leaves no room for the caption, not less than none.
  c.Caption("for " + Name(nodes, node), QRectF(X - s.BW, Y, std::max(0.0, c.W - s.SH - s.BH / 2), s.BH));
  c.Lines({{X, Y + s.BH}, {X, Y + s.BH + s.SV}});
  c.Lines({{xR - s.SH, Y + s.BH / 2}, {xR, Y + s.BH / 2}, {xR, Y + H - s.SV}, {X, Y + H - s.SV}, {X, Y + H}});
  c.Arrow(ArrowDirection::Down, {xR, Y + H / 2});
  c.Lines({{X, Y + H - 3 * s.SV},
           {X, Y + H - 2 * s.SV},
           {xL, Y + H - 2 * s.SV},
           {xL, Y + s.BH / 2},
           {X - s.BW, Y + s.BH / 2}});
  c.Arrow(ArrowDirection::Up, {xL, Y + H / 2});
}

template <class Nodes>
void DrawWhile(const Nodes& nodes, typename Nodes::Node node, FlowTarget& c) {
  const ScaledSizes& s = c.Sizes;
  const double X = c.X, Y = c.Y, H = c.H, xR = X - s.BW + c.W, xL = X - s.BW - c.E;
  c.Decision(Name(nodes, node), X, Y + s.SV);
  c.Lines({{X, Y + 2 * s.BH + s.SV}, {X, Y + 2 * s.BH + 2 * s.SV}});
  c.Lines({{X + s.BW, Y + s.BH + s.SV}, {xR, Y + s.BH + s.SV}, {xR, Y + H - s.SV}, {X, Y + H - s.SV}, {X, Y + H}});
  c.Arrow(ArrowDirection::Down, {xR, Y + H / 2});
  c.Lines({{X, Bottom(nodes, nodes.First(node))},
           {X, Y + H - 2 * s.SV},
           {xL, Y + H - 2 * s.SV},
           {xL, Y},
           {X, Y},
           {X, Y + s.SV}});
  c.Arrow(ArrowDirection::Up, {xL, Y + H / 2});
}

template <class Nodes>
void DrawDoWhile(const Nodes& nodes, typename Nodes::Node node, FlowTarget& c) {
  const ScaledSizes& s = c.Sizes;
  const double X = c.X, Y = c.Y, H = c.H, xR = X - s.BW + c.W, xL = X - s.BW - c.E;
  const double D = Bottom(nodes, nodes.First(node));
  c.Decision(Name(nodes, node), X, D);
  c.Lines({{X, D + 2 * s.BH}, {X, D + 2 * s.BH + s.SV}});
  const double exitY = Y + H - 3 * s.SV - s.BH;
  c.Lines({{X + s.BW, exitY}, {xR, exitY}, {xR, Y + H - s.SV}, {X, Y + H - s.SV}, {X, Y + H}});
  c.Arrow(ArrowDirection::Down, {xR, Y + H - 2 * s.SV - s.BH / 2});
  c.Lines({{X, Y + H - 3 * s.SV}, {X, Y + H - 2 * s.SV}, {xL, Y + H - 2 * s.SV}, {xL, Y}, {X, Y}, {X, Y + s.SV}});
  c.Arrow(ArrowDirection::Up, {xL, Y + (H - 2 * s.SV) / 2});
}

inline bool IsJump(int kind) {
  return InArray(kind, {NodeKind::Goto, NodeKind::Break, NodeKind::Continue, NodeKind::Return});
}

// Each case item is a column under a diamond of its own; the switch's Y and H frame them all.
template <class Nodes>
void DrawSwitch(const Nodes& nodes, typename Nodes::Node node, FlowTarget& c) {
  const ScaledSizes& s = c.Sizes;
  const double switchX = c.X, switchY = c.Y, switchH = c.H;
  const bool drawsFallThrough = InArray(c.Language, {2, 4});
  bool fallThrough = false;  // the previous column runs on into this one
  int index = 0;
  for (auto item = nodes.First(node); item; item = nodes.Next(item), ++index) {
    ReadCurrentValues(nodes, item, c);
    const double x = c.X, y = c.Y, h = c.H, xl = x - s.BW - c.E, xr = x - s.BW + c.W;
    const bool last = !nodes.Next(item);
    c.Decision(Name(nodes, item), x, y - 2 * s.BH - 2 * s.SV);
    c.Lines({{x, y - 2 * s.SV}, {x, y}});
    if (fallThrough) {
      c.Lines({{x, y - s.SV}, {xl, y - s.SV}});
      fallThrough = false;
    }
    if (index > 0) c.Lines({{x - s.BW, y - s.BH - 2 * s.SV}, {xl, y - s.BH - 2 * s.SV}});
    if (!last) {
      c.Lines({{x + s.BW, y - s.BH - 2 * s.SV}, {xr + 2 * s.SH, y - s.BH - 2 * s.SV}});
      if (drawsFallThrough) {
        auto lastChild = nodes.Last(item);
        if (!lastChild) {
          c.Lines({{x, y}, {xr + s.SH, y}, {xr + s.SH, y - s.SV}, {xr + 2 * s.SH, y - s.SV}});
          fallThrough = true;
        } else if (!IsJump(nodes.Kind(lastChild))) {
          c.Lines({{x, y + h}, {xr + s.SH, y + h}, {xr + s.SH, y - s.SV}, {xr + 2 * s.SH, y - s.SV}});
          fallThrough = true;
        }
      }
    } else {
      c.Lines({{x, switchY + switchH - s.SV}, {switchX, switchY + switchH - s.SV}, {switchX, switchY + switchH}});
    }
    if (!fallThrough) c.Lines({{x, y + h}, {x, switchY + switchH - s.SV}});
    c.CaseFootArrow(x, y + h);
  }
}

// The figure of an expanded node (or of a case item, catch or finally in any state).
template <class Nodes>
void DrawKindFigure(const Nodes& nodes, typename Nodes::Node node, int kind, FlowTarget& c) {
  switch (kind) {
    case NodeKind::If: DrawIf(nodes, node, c); return;
    case NodeKind::For: DrawFor(nodes, node, c); return;
    case NodeKind::While: DrawWhile(nodes, node, c); return;
    case NodeKind::Repeat: DrawDoWhile(nodes, node, c); return;
    case NodeKind::Switch: DrawSwitch(nodes, node, c); return;
    case NodeKind::CaseItem:
    case NodeKind::DefaultItem:
      if (nodes.ChildCount(node) > 0 && !nodes.Expanded(node)) DrawConnectedBox(c, "... ...", true);
      return;
    case NodeKind::Try:
      c.Try(ChartKindCaption(NodeKind::Try, c.Language), false, TryShape::Head);
      c.Try("TRY END", false, TryShape::End);
      return;
    case NodeKind::Catch:
    case NodeKind::Finally: c.Try(ChartKindCaption(kind, c.Language), !nodes.Expanded(node), TryShape::Part); return;
    default: return;  // the children's figures join up by themselves
  }
}

}  // namespace flow_figures

// Draws the node's own figure from its layout values, unless its W is -1 (an empty branch or a
// hidden node). Returns whether its children are shown, for the caller's walk to draw them.
template <class Nodes>
bool DrawFlowFigure(const Nodes& nodes, typename Nodes::Node node, FlowTarget& c) {
  flow_figures::ReadCurrentValues(nodes, node, c);
  if (c.W == -1) return false;
  const int kind = nodes.Kind(node);
  switch (FlowFigureOf(nodes, node, kind)) {
    case FlowFigure::CodeText:
      c.CodeText(ChartDisplayText(nodes.CodeText(node)), c.X, c.Y, c.W, std::max(0.0, c.H - c.Sizes.SV));
      c.Lines({{c.X, c.Y + c.H - c.Sizes.SV}, {c.X, c.Y + c.H}});
      return false;
    case FlowFigure::Box:
    case FlowFigure::EmptyBranch:  // widened when drawn on its own
      flow_figures::DrawConnectedBox(c, ChartKindCaption(kind, c.Language), false);
      return false;
    case FlowFigure::Composite:
      flow_figures::DrawKindFigure(nodes, node, kind, c);
      return nodes.ChildCount(node) > 0 && nodes.Expanded(node);
  }
  return false;
}
