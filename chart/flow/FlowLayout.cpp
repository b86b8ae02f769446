/*
 * Lays a flowchart out over the structure XML in two recursive walks. The first measures bottom-up
 * and writes W, H and E by the rules of FlowRules.h. The second places top-down and writes the X
 * and Y of each shown child from its parent's own position. Placing reads the children's W, H and
 * E, so it must follow a finished measuring pass. FitFlowChart repeats measuring passes at trial
 * scales, and LayoutFlowChart places the tree once, at the scale that was chosen.
 */
#include "FlowLayout.h"

#include "ChartFont.h"
#include "ChartNodes.h"
#include "LayoutNodes.h"

FlowFigure FlowFigureOf(XmlNode node, int kind) { return FlowFigureOf(XmlLayoutNodes(), node, kind); }

void ClearLayoutAttributes(XmlNode top) { ClearLayoutSizes(top); }

TFlowSize MeasureFlowNode(XmlNode node, const ChartLayoutContext& context) {
  const XmlLayoutNodes nodes;
  // A node that already has W keeps its sizes, so ClearLayoutAttributes must run first; otherwise
  // a node keeps the sizes of an earlier pass at another scale.
  if (!HasAttr(node, "W")) {
    const TFlowSize size = FlowNodeSize(nodes, node, ChartNodeKind(node), context,
                                        [&](XmlNode child) { return MeasureFlowNode(child, context); });
    WriteFlowSize(nodes, node, size);
  }
  // Reads back the stored values rather than the computed size, so a node skipped above still
  // reports its W, H and E.
  return {nodes.Get(node, LayoutField::W), nodes.Get(node, LayoutField::H), nodes.Get(node, LayoutField::E)};
}

void PlaceFlowChildren(XmlNode node, const ScaledSizes& sizes) {
  const XmlLayoutNodes nodes;
  const int kind = ChartNodeKind(node);
  // Only an expanded composite node with children has children to place; everything else ends the
  // recursion, so a collapsed node's descendants keep their old X and Y.
  if (FlowFigureOf(nodes, node, kind) != FlowFigure::Composite || ChildCount(node) == 0 || !ChartNodeExpanded(node))
    return;
  PlaceFlowChildrenOf(nodes, node, kind, sizes);
  for (XmlNode child = FirstElement(node); child; child = NextElement(child)) PlaceFlowChildren(child, sizes);
}

ChartExtent MeasureFlowPass(XmlNode top, const TKxConfig& config, TextMeasurer& measurer) {
  const ScaledSizes s = FlowSizes(config);
  measurer.SetFont(config.FontName, ChartFontPixelSize(config));
  ClearLayoutAttributes(top);
  MeasureFlowNode(top, {s, measurer});
  // An empty branch at the top (W -1) becomes a box here, before the image size is taken from it.
  return FinishFlowTop(XmlLayoutNodes(), top, s);
}

void PlaceFlowPass(XmlNode top, const TKxConfig& config) {
  const ScaledSizes s = FlowSizes(config);
  PlaceFlowTop(XmlLayoutNodes(), top, s);
  PlaceFlowChildren(top, s);
}

ChartExtent LayoutFlowPass(XmlNode top, const TKxConfig& config, TextMeasurer& measurer) {
  const ChartExtent extent = MeasureFlowPass(top, config, measurer);
  PlaceFlowPass(top, config);
  return extent;
}

ChartLayoutResult FitFlowChart(TKxConfig config, const std::function<ChartExtent(const TKxConfig&)>& layoutPass) {
  const float scale = UsableScale(config.Scale);
  // config is a by-value copy, so the lambda can set each trial scale on it before running
  // layoutPass without touching the caller's settings.
  ChartFit fit = FitChartToLimits(scale, scale / 2, FlowChartLimits(), [&](float pass) {
    config.Scale = pass;
    return layoutPass(config);
  });
  // The sizes returned follow the chosen scale, not the scale of whichever pass ran last.
  config.Scale = fit.Scale;
  return ChartLayoutResultOf(fit.Scale, FlowSizes(config), fit.Extent);
}

ChartLayoutResult LayoutFlowChart(XmlNode top, const TKxConfig& config, TextMeasurer& measurer) {
  // The extent follows from the sizes alone: only the pass that stands is placed.
  const ChartLayoutResult result =
      FitFlowChart(config, [&](const TKxConfig& pass) { return MeasureFlowPass(top, pass, measurer); });
  // Placing uses the fitted scale, so the written X and Y agree with the ScaledSizes in result.
  TKxConfig placed = config;
  placed.Scale = result.Scale;
  PlaceFlowPass(top, placed);
  return result;
}
