#include "NSLayout.h"

#include "ChartFont.h"
#include "ChartNodes.h"
#include "ChartNumbers.h"
#include "LayoutNodes.h"

NSFigure NSFigureOf(XmlNode node, int kind) { return NSFigureOf(XmlLayoutNodes(), node, kind); }

void ClearNSLayoutAttributes(XmlNode top) { ClearLayoutSizes(top); }

NSSize MeasureNSNode(XmlNode node, const ChartLayoutContext& context) {
  const XmlLayoutNodes nodes;
  if (!HasAttr(node, "W")) {
    const NSSize size = NSNodeSize(nodes, node, ChartNodeKind(node), context,
                                   [&](XmlNode child) { return MeasureNSNode(child, context); });
    SetLayoutNumber(node, "W", size.W);
    SetLayoutNumber(node, "H", size.H);
    SetLayoutNumber(node, "E", 0);
  }
  return {nodes.Get(node, LayoutField::W), nodes.Get(node, LayoutField::H)};
}

void PlaceNSChildren(XmlNode node, const ScaledSizes& sizes) {
  if (ChildCount(node) == 0 || !ChartNodeExpanded(node)) return;
  PlaceNSChildrenOf(XmlLayoutNodes(), node, ChartNodeKind(node), sizes);
  for (XmlNode child = FirstElement(node); child; child = NextElement(child)) PlaceNSChildren(child, sizes);
}

ChartLayoutResult NSLayoutResult(const TKxConfig& config, double w, double h) {
  const ScaledSizes s = ComputeScaledSizes(config);
  ChartLayoutResult result;
  result.Scale = config.Scale;
  result.BW = s.BW, result.BH = s.BH, result.SH = s.SH, result.SV = s.SV;
  result.ImageWidth = RoundHalfEven(w + 2.0 * s.SH);
  result.ImageHeight = RoundHalfEven(h + 2.0 * s.SV + 2.0 * (s.BH + s.SV));
  return result;
}

ChartLayoutResult MeasureNSPass(XmlNode top, const TKxConfig& config, TextMeasurer& measurer) {
  measurer.SetFont(config.FontName, ChartFontPixelSize(config));
  ClearNSLayoutAttributes(top);
  MeasureNSNode(top, {ComputeScaledSizes(config), measurer});
  return NSLayoutResult(config, LayoutReal(top, "W"), LayoutReal(top, "H"));
}

void PlaceNSPass(XmlNode top, const TKxConfig& config) {
  const ScaledSizes s = ComputeScaledSizes(config);
  PlaceNSTop(XmlLayoutNodes(), top, s);
  PlaceNSChildren(top, s);
}

ChartLayoutResult LayoutNSChart(XmlNode top, const TKxConfig& config, TextMeasurer& measurer) {
  const ChartLayoutResult result = MeasureNSPass(top, config, measurer);
  PlaceNSPass(top, config);
  return result;
}

