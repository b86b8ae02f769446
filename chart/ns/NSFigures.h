// The NS chart figure of one node, over any node access of LayoutNodes.h, drawn from its layout
// values on an NSTarget: lines and text, no fills, and not the children.
#pragma once

#include "ChartText.h"
#include "LayoutNodes.h"
#include "NSRules.h"
#include "NSTarget.h"
#include "NodeKinds.h"

namespace ns_figures {

inline void DrawNSOutline(NSTarget& c, double x, double y, double w, double h) {
  c.Lines({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}});
}

// The width of an if's yes column: as the target reads it from the structure XML, or as the
// sample tree stores it.
inline double YesColumnWidth(const XmlLayoutNodes&, XmlNode node, NSTarget& c) { return c.YesWidth(node); }
template <class Nodes>
double YesColumnWidth(const Nodes& nodes, typename Nodes::Node node, NSTarget&) {
  return nodes.Get(nodes.First(node), LayoutField::W);
}

// The figure of a node kind, in the node's rectangle (x, y, w, h); kinds without one draw nothing.
template <class Nodes>
void DrawKindFigure(const Nodes& nodes, typename Nodes::Node node, int kind, NSTarget& c, double x, double y, double w,
                    double h) {
  const double bh = c.Sizes.BH, sh = c.Sizes.SH;
  switch (kind) {
    case NodeKind::If: {
      const double yesWidth = YesColumnWidth(nodes, node, c);
      c.Lines({{x, y}, {x + w, y}, {x + w, y + bh}, {x, y + bh}, {x, y}, {x + yesWidth, y + bh}, {x + w, y}});
      c.Label(ChartKindCaption(kind, c.Language), x, y, 2.0 * yesWidth, bh);
      return;
    }
    case NodeKind::For:
      c.Lines({{x, y + h}, {x, y}, {x + w, y}, {x + w, y + h}, {x + w - sh, y + h}});
      c.Label(ChartKindCaption(kind, c.Language), x, y, w, bh);
      return;
    case NodeKind::While:
      c.Lines({{x + sh, y + h}, {x, y + h}, {x, y}, {x + w, y}, {x + w, y + bh}});
      c.Label(ChartKindCaption(kind, c.Language), x, y, w, bh);
      return;
    case NodeKind::Repeat:
      c.Lines({{x + w - sh, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}});
      c.Label(ChartKindCaption(kind, c.Language), x, y + h - bh, w, bh);
      return;
    case NodeKind::Switch:
      DrawNSOutline(c, x, y, w, bh);
      c.Lines({{x, y}, {x + bh, y + bh}});
      c.Lines({{x + w, y}, {x + w - bh, y + bh}});
      c.Label(ChartKindCaption(kind, c.Language) + ' ' + ChartDisplayText(nodes.NameText(node)), x, y, w, bh);
      return;
    case NodeKind::CaseItem:
    case NodeKind::DefaultItem:
      DrawNSOutline(c, x, y, w, bh);
      DrawNSOutline(c, x, y, w, h);
      c.Label(ChartDisplayText(nodes.NameText(node)), x, y, w, bh);
      return;
    case NodeKind::Try:
      DrawNSOutline(c, x, y, w, h);
      c.Label(ChartKindCaption(kind, c.Language), x, y, w, bh);
      return;
    case NodeKind::Catch:
    case NodeKind::Finally:
      c.Lines({{x + w, y}, {x + w, y + bh}});
      c.Lines({{x, y + bh}, {x + w, y + bh}, {x + w, y + h}, {x, y + h}, {x, y + bh}});
      c.Label(ChartKindCaption(kind, c.Language), x, y, w, bh);
      return;
    default: return;
  }
}

}  // namespace ns_figures

// Draws the node's own figure from its layout values, unless its W is -1 (an empty branch that a
// flowchart layout left). Returns whether its children are shown, for the caller's walk to draw them.
template <class Nodes>
bool DrawNSFigure(const Nodes& nodes, typename Nodes::Node node, NSTarget& c) {
  using F = LayoutField;
  const double w = nodes.Get(node, F::W);
  if (w == -1) return false;
  const double x = nodes.Get(node, F::X), y = nodes.Get(node, F::Y), h = nodes.Get(node, F::H);
  const int kind = nodes.Kind(node);
  c.Kind = kind;
  switch (NSFigureOf(nodes, node, kind)) {
    case NSFigure::CodeText: c.Box(ChartDisplayText(nodes.CodeText(node)), x, y, w, h); return false;
    case NSFigure::Box: c.Box(ChartKindCaption(kind, c.Language), x, y, w, h); return false;
    case NSFigure::Composite:
      ns_figures::DrawKindFigure(nodes, node, kind, c, x, y, w, h);
      return nodes.ChildCount(node) > 0 && nodes.Expanded(node);
  }
  return false;
}
