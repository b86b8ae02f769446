/*
 * Runs the NS rules of NSRules.h on the structure XML through XmlLayoutNodes, in two passes.
 * Measuring clears the subtree's sizes and fills W and H bottom-up by recursion. Placing sets the
 * top's corner and then pushes rectangles down from each parent to its children. Placing reads the
 * sizes that measuring wrote, so MeasureNSPass must run before PlaceNSPass, which is the order
 * LayoutNSChart keeps.
 */
#include "NSLayout.h"

#include "ChartFont.h"
#include "ChartNodes.h"
#include "LayoutNodes.h"

NSFigure NSFigureOf(XmlNode node, int kind) { return NSFigureOf(XmlLayoutNodes(), node, kind); }

void ClearNSLayoutAttributes(XmlNode top) { ClearLayoutSizes(top); }

TNSSize MeasureNSNode(XmlNode node, const ChartLayoutContext& context) {
  const XmlLayoutNodes nodes;
  // A node whose W is still present keeps its stored size. ClearNSLayoutAttributes must therefore
  // run before measuring, or stale sizes would be returned.
  if (!HasAttr(node, "W")) {
    const TNSSize size = NSNodeSize(nodes, node, ChartNodeKind(node), context,
                                    [&](XmlNode child) { return MeasureNSNode(child, context); });
    WriteNSSize(nodes, node, size);
  }
  return {nodes.Get(node, LayoutField::W), nodes.Get(node, LayoutField::H)};
}

void PlaceNSChildren(XmlNode node, const ScaledSizes& sizes) {
  // Leaves and collapsed nodes keep their measured rectangle, and their children are neither
  // positioned nor visited.
  if (ChildCount(node) == 0 || !ChartNodeExpanded(node)) return;
  PlaceNSChildrenOf(XmlLayoutNodes(), node, ChartNodeKind(node), sizes);
  for (XmlNode child = FirstElement(node); child; child = NextElement(child)) PlaceNSChildren(child, sizes);
}

ChartExtent MeasureNSPass(XmlNode top, const TKxConfig& config, TextMeasurer& measurer) {
  const ScaledSizes s = ComputeScaledSizes(config);
  measurer.SetFont(config.FontName, ChartFontPixelSize(config));
  ClearNSLayoutAttributes(top);
  MeasureNSNode(top, {s, measurer});
  // The extent rounds the top's size plus margins and terminal room to whole pixels, while the
  // written W and H keep their fractions.
  return FinishNSTop(XmlLayoutNodes(), top, s);
}

void PlaceNSPass(XmlNode top, const TKxConfig& config) {
  const ScaledSizes s = ComputeScaledSizes(config);
  PlaceNSTop(XmlLayoutNodes(), top, s);
  PlaceNSChildren(top, s);
}

ChartLayoutResult LayoutNSChart(XmlNode top, const TKxConfig& config, TextMeasurer& measurer) {
  const ChartExtent extent = MeasureNSPass(top, config, measurer);
  PlaceNSPass(top, config);
  return ChartLayoutResultOf(config.Scale, ComputeScaledSizes(config), extent);
}
