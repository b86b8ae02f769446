/*
 * Lays out a flowchart in two stages. The measuring stage works bottom-up and stores each node's
 * W, H and E attributes. The placing stage works top-down and stores each node's X and Y. A node's
 * figure spans from X − BW − E to X − BW + W horizontally and from Y to Y + H vertically.
 * LayOutFlowPass runs both stages at one scale, after clearing old values. LayOutFlowChart lets
 * FitChartToLimits try scales until the extent fits the image limits.
 */
#include "FlowLayout.h"

#include <algorithm>
#include <cmath>

#include "ChartFont.h"
#include "ChartImage.h"
#include "ChartNodes.h"
#include "ChartNumbers.h"
#include "CodeBox.h"

namespace {

double WholeNumber(XmlNode node, const char* name) { return std::nearbyint(LayoutReal(node, name)); }

// Sizes read back are rounded, so every composite adds up whole-number child sizes.
TFlowSize ReadFlowSize(XmlNode node) { return {WholeNumber(node, "W"), WholeNumber(node, "H"), WholeNumber(node, "E")}; }

void WriteFlowSize(XmlNode node, double w, double h, double e) {
  SetLayoutNumber(node, "W", w);
  SetLayoutNumber(node, "H", h);
  SetLayoutNumber(node, "E", e);
}

// Children stacked top to bottom: the widest W and E, the sum of the heights.
TFlowSize MeasureStack(XmlNode node, const ChartLayoutContext& context) {
  // Rounding is applied per child before summing. For example, heights 30.4 and 29.6 give 30 + 30
  // = 60.
  TFlowSize stack = MeasureFlowNode(FirstElement(node), context);
  for (XmlNode child = NextElement(FirstElement(node)); child; child = NextElement(child)) {
    TFlowSize size = MeasureFlowNode(child, context);
    stack.W = std::max(stack.W, size.W);
    stack.E = std::max(stack.E, size.E);
    stack.H += size.H;
  }
  return stack;
}

// The size of a node shown with its children, by kind.
TFlowSize MeasureComposite(XmlNode node, int kind, const ChartLayoutContext& context) {
  const ScaledSizes& s = context.Sizes;
  const int count = ChildCount(node);
  // Worked example with BW 40, BH 20 and SV 10: the plain box is 80 wide and 30 high with no left
  // extent.
  const TFlowSize box{2.0 * s.BW, double(s.BH) + s.SV, 0};
  if (IsCaseItem(kind)) {
    // An empty case item is one box wide and takes no height.
    if (count == 0) return {2.0 * s.BW, 0, 0};
    if (!ChartNodeExpanded(node)) {
      // A collapsed case item still measures its first child, which is neither placed nor drawn.
      MeasureFlowNode(FirstElement(node), context);
      return box;
    }
    return MeasureStack(node, context);
  }
  // A catch or finally without children shows its head only, as when collapsed.
  if (IsTryPart(kind) && (count == 0 || !ChartNodeExpanded(node))) return box;
  RequireChartChildren(node, kind, count);
  switch (kind) {
    case 301: {
      TFlowSize yes = MeasureFlowNode(ChildAt(node, 0), context);
      XmlNode noNode = ChildAt(node, 1);
      TFlowSize no = MeasureFlowNode(noNode, context);
      // When the no branch is empty, only the yes side plus one SH gap counts. Example: yes 80 ×
      // 30 gives 90 wide and 30 + 40 + 20 = 90 high.
      if (AttrInt(noNode, "BegPos") == -1) return {yes.W + s.SH, yes.H + 2.0 * s.BH + 2.0 * s.SV, yes.E};
      // The no side starts SH right of the yes side's right edge, so its left extent E is added
      // too.
      return {yes.W + s.SH + no.E + no.W, std::max(yes.H, no.H) + 2.0 * s.BH + 2.0 * s.SV, yes.E};
    }
    case 501: {
      TFlowSize body = MeasureFlowNode(ChildAt(node, 0), context);
      // Both the width and the left extent grow by one SH beyond the body's.
      return {body.W + s.SH, body.H + s.BH + 3.0 * s.SV, body.E + s.SH};
    }
    case 601:
    case 701: {
      TFlowSize body = MeasureFlowNode(ChildAt(node, 0), context);
      return {body.W + s.SH, body.H + 2.0 * s.BH + 4.0 * s.SV, body.E + s.SH};
    }
    case 801: {
      XmlNode first = FirstElement(node);
      TFlowSize column = MeasureFlowNode(first, context);
      TFlowSize sw{column.W, column.H, column.E};
      for (XmlNode child = NextElement(first); child; child = NextElement(child)) {
        column = MeasureFlowNode(child, context);
        // Each further column adds a 2 SH gap, its left extent and its width. The switch's left
        // extent stays that of the first column.
        sw.W += 2.0 * s.SH + column.E + column.W;
        sw.H = std::max(sw.H, column.H);
      }
      // Room above the columns for a BH-high part and 2 SV of gaps, with another 2 SV of spacing
      // added.
      sw.H += 2.0 * s.BH + 2.0 * s.SV + 2.0 * s.SV;
      return sw;
    }
    case 901: {
      TFlowSize stack = MeasureStack(node, context);
      return {stack.W, stack.H + 2.0 * s.BH + 2.0 * s.SV, stack.E};
    }
    case 903:
    case 906: {
      TFlowSize stack = MeasureStack(node, context);
      return {stack.W, stack.H + s.BH + s.SV, stack.E};
    }
    default:
      return MeasureStack(node, context);
  }
}

void Place(XmlNode node, double x, double y) {
  SetLayoutNumber(node, "X", x);
  SetLayoutNumber(node, "Y", y);
}

// Children one below the other on the node's axis, the first at y.
void PlaceStack(XmlNode node, double x, double y) {
  for (XmlNode child = FirstElement(node); child; child = NextElement(child)) {
    Place(child, x, y);
    y += LayoutReal(child, "H");
  }
}

}  // namespace

FlowFigure FlowFigureOf(XmlNode node, int kind) {
  // A leaf with BegPos −1 is an empty branch; any other leaf is a plain box.
  auto leaf = [&] { return AttrInt(node, "BegPos") == -1 ? FlowFigure::EmptyBranch : FlowFigure::Box; };
  // Kind 210 is never composite: it shows its code text or is drawn as a leaf.
  if (kind == 210) return ShowsDetailText(node) ? FlowFigure::CodeText : leaf();
  const bool header = IsHeaderKind(kind);
  // Header kinds are composite even when childless or collapsed.
  if (ChildCount(node) == 0 && !header) return leaf();
  if (!header && !ChartNodeExpanded(node)) return FlowFigure::Box;
  return FlowFigure::Composite;
}

ScaledSizes FlowSizes(const TKxConfig& config) {
  ScaledSizes s = ComputeScaledSizes(config);
  // fabs makes every size non-negative, whatever sign ComputeScaledSizes gives.
  return {std::fabs(s.BW), std::fabs(s.BH), std::fabs(s.SH), std::fabs(s.SV)};
}

void ClearLayoutAttributes(XmlNode top) { ClearLayoutSizes(top); }

TFlowSize MeasureFlowNode(XmlNode node, const ChartLayoutContext& context) {
  // A node that already has W is taken as measured. This is why old layout values must be cleared
  // before a new pass.
  if (HasAttr(node, "W")) return ReadFlowSize(node);
  const ScaledSizes& s = context.Sizes;
  const int kind = ChartNodeKind(node);
  switch (FlowFigureOf(node, kind)) {
    case FlowFigure::CodeText: {
      CodeBoxSize code = MeasureCodeBox(node, s, context.Measurer);
      WriteFlowSize(node, code.W, code.H, 0);
      break;
    }
    case FlowFigure::Box:
      WriteFlowSize(node, 2.0 * s.BW, double(s.BH) + s.SV, 0);
      break;
    case FlowFigure::EmptyBranch:
      // An empty branch stores −1 for its width and height. This is how the 301 case and
      // LayOutFlowPass recognise it.
      WriteFlowSize(node, -1, -1, 0);
      break;
    case FlowFigure::Composite: {
      TFlowSize size = MeasureComposite(node, kind, context);
      WriteFlowSize(node, size.W, size.H, size.E);
      break;
    }
  }
  return ReadFlowSize(node);
}

void PlaceFlowChildren(XmlNode node, const ChartLayoutContext& context) {
  const int kind = ChartNodeKind(node);
  // Only expanded composites with children place anything, so leaves and collapsed nodes keep
  // their children unplaced.
  if (FlowFigureOf(node, kind) != FlowFigure::Composite || ChildCount(node) == 0 || !ChartNodeExpanded(node)) return;
  const ScaledSizes& s = context.Sizes;
  const double x = LayoutReal(node, "X"), y = LayoutReal(node, "Y");
  XmlNode first = FirstElement(node);
  switch (kind) {
    case 301: {
      XmlNode no = NextElement(first);
      // Both branches start below the BH-high shape and an SV gap.
      Place(first, x, y + 2.0 * s.BH + s.SV);
      // The no branch's axis lies past the yes side's right edge, an SH gap and its own left
      // extent E.
      Place(no, x + LayoutReal(first, "W") + s.SH + LayoutReal(no, "E"), y + 2.0 * s.BH + s.SV);
      PlaceFlowChildren(first, context);
      PlaceFlowChildren(no, context);
      return;
    }
    case 501:
      Place(first, x, y + s.BH + s.SV);
      PlaceFlowChildren(first, context);
      return;
    case 601:
      Place(first, x, y + 2.0 * s.BH + 2.0 * s.SV);
      PlaceFlowChildren(first, context);
      return;
    case 701:
      // This body sits just one SV below the node's top.
      Place(first, x, y + s.SV);
      PlaceFlowChildren(first, context);
      return;
    case 801: {
      // Columns side by side, 2 SH apart: each one's left extent 2 SH right of the last one's right edge.
      double right = 0;
      for (XmlNode item = first; item; item = NextElement(item)) {
        // Example with BW 40 and SH 10: the first column at x 100 with W 80 ends at right 140. A
        // next column with E 0 goes to 140 + 20 + 0 + 40 = 200.
        double itemX = item == first ? x : right + 2.0 * s.SH + LayoutReal(item, "E") + s.BW;
        Place(item, itemX, y + 2.0 * s.BH + 2.0 * s.SV);
        right = itemX + LayoutReal(item, "W") - s.BW;
      }
      // Breaks rather than returns, so the loop below places each column's own children. The cases
      // that return have already recursed themselves.
      break;
    }
    case 901:
    case 903:
    case 906:
      PlaceStack(node, x, y + s.BH + s.SV);
      break;
    default:
      PlaceStack(node, x, y);
  }
  // Recursion happens after all siblings are placed, since each child reads its own X and Y.
  for (XmlNode child = first; child; child = NextElement(child)) PlaceFlowChildren(child, context);
}

ChartExtent LayOutFlowPass(XmlNode top, const TKxConfig& config, TextMeasurer& measurer) {
  const ScaledSizes s = FlowSizes(config);
  // The font must be set before measuring, because code boxes are measured with it.
  measurer.SetFont(config.FontName, ChartFontPixelSize(config));
  const ChartLayoutContext context{s, measurer};
  // Without clearing, the cached W of an earlier pass at another scale would be reused.
  ClearLayoutAttributes(top);
  MeasureFlowNode(top, context);
  // Puts the left extent SH from the image's left edge, and the top below a margin of 2 SV + BH.
  Place(top, s.SH + LayoutReal(top, "E") + s.BW, 2.0 * s.SV + s.BH);
  PlaceFlowChildren(top, context);
  if (LayoutReal(top, "W") <= 0) {
    // An empty branch drawn on its own shows as a box.
    SetLayoutNumber(top, "W", 2.0 * s.BW);
    SetLayoutNumber(top, "H", double(s.BH) + s.SV);
  }
  // Example with BW 40, BH 20, SH 10, SV 10 and a top node 80 × 30 with E 0: width 0 + 80 + 20 =
  // 100, height 30 + 20 + 60 = 110. The margins above and below are each 2 SV + BH.
  return {std::nearbyint(LayoutReal(top, "E") + LayoutReal(top, "W") + 2.0 * s.SH),
          std::nearbyint(LayoutReal(top, "H") + 2.0 * s.SV + 2.0 * (double(s.BH) + s.SV))};
}

ChartLayoutResult LayOutFlowChart(XmlNode top, TKxConfig config, TextMeasurer& measurer) {
  const ChartLimits limits = ChartImageLimits();
  // config is a copy, so the scales tried here do not reach the caller. Each call is a full layout
  // pass on top.
  ChartFit fit = FitChartToLimits(UsableScale(config.Scale), limits, [&](float scale) {
    config.Scale = scale;
    return LayOutFlowPass(top, config, measurer);
  });
  config.Scale = fit.Scale;
  const ScaledSizes s = FlowSizes(config);
  // Each side is clamped to the limits before BoundChartImageSize gets it.
  const QSize image = BoundChartImageSize(std::min<double>(fit.Extent.Width, limits.Width),
                                          std::min<double>(fit.Extent.Height, limits.Height));
  ChartLayoutResult result;
  result.Scale = fit.Scale;
  result.BW = s.BW, result.BH = s.BH, result.SH = s.SH, result.SV = s.SV;
  result.ImageWidth = image.width();
  result.ImageHeight = image.height();
  return result;
}
