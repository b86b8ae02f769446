/*
 * Lays NS charts out in the XML itself. LayoutNSChart clears old sizes, measures bottom-up writing
 * W, H and E, places the top, then positions children top-down from each parent's rectangle, and
 * sizes the image around the result. FitNSChart reruns the whole layout at each scale the fitting
 * tries.
 */
#include "NSLayout.h"

#include "ChartFit.h"
#include "ChartFont.h"
#include "ChartNodes.h"
#include "ChartNumbers.h"
#include "LayoutNodes.h"

NSFigure NSFigureOf(XmlNode node, int kind) { return NSFigureOf(XmlLayoutNodes(), node, kind); }

void ClearNSLayoutAttributes(XmlNode top) { ClearLayoutSizes(top); }

NSSize MeasureNSNode(XmlNode node, const ChartLayoutContext& context) {
  const XmlLayoutNodes nodes;
  // A node already carrying W is taken as measured and only read back, which is why a full layout
  // clears the sizes first.
  if (!HasAttr(node, "W")) {
    const NSSize size = NSNodeSize(nodes, node, ChartNodeKind(node), context,
                                   [&](XmlNode child) { return MeasureNSNode(child, context); });
    SetLayoutNumber(node, "W", size.W);
    SetLayoutNumber(node, "H", size.H);
    SetLayoutNumber(node, "E", 0);
  }
  return {nodes.Get(node, LayoutField::W), nodes.Get(node, LayoutField::H)};
}

void PlaceNSChildren(XmlNode node, const ChartLayoutContext& context) {
  // Collapsed nodes keep their children unplaced, matching the drawing, which skips them as well.
  if (ChildCount(node) == 0 || !ChartNodeExpanded(node)) return;
  PlaceNSChildrenOf(XmlLayoutNodes(), node, ChartNodeKind(node), context.Sizes);
  for (XmlNode child = FirstElement(node); child; child = NextElement(child)) PlaceNSChildren(child, context);
}

ChartLayoutResult NSLayoutResult(const TKxConfig& config, double w, double h) {
  const ScaledSizes s = ComputeScaledSizes(config);
  ChartLayoutResult result;
  result.Scale = config.Scale;
  result.BW = s.BW, result.BH = s.BH, result.SH = s.SH, result.SV = s.SV;
  result.ImageWidth = RoundHalfEven(w + 2.0 * s.SH);
  // Room for the terminals: BH plus a gap of SV above and below. With w 300, h 400, BH 30, SH 20,
  // SV 20 the image is 340 by 540.
  result.ImageHeight = RoundHalfEven(h + 2.0 * s.SV + 2.0 * (s.BH + s.SV));
  return result;
}

ChartLayoutResult LayoutNSChart(XmlNode top, const TKxConfig& config, TextMeasurer& measurer) {
  const ScaledSizes s = ComputeScaledSizes(config);
  measurer.SetFont(config.FontName, ChartFontPixelSize(config));
  const ChartLayoutContext context{s, measurer};
  // Must come before measuring; otherwise W left from an earlier pass would stop the node being
  // measured again.
  ClearNSLayoutAttributes(top);
  MeasureNSNode(top, context);
  PlaceNSTop(XmlLayoutNodes(), top, s);
  PlaceNSChildren(top, context);
  return NSLayoutResult(config, LayoutReal(top, "W"), LayoutReal(top, "H"));
}

ChartLayoutResult FitNSChart(XmlNode top, TKxConfig config, TextMeasurer& measurer) {
  ChartLayoutResult layout;
  // Each trial rewrites the XML and layout, so both hold whatever the last trial produced.
  FitChartToLimits(UsableScale(config.Scale), ChartImageBound(), [&](float scale) {
    config.Scale = scale;
    layout = LayoutNSChart(top, config, measurer);
    return ChartExtent{double(layout.ImageWidth), double(layout.ImageHeight)};
  });
  return layout;
}
