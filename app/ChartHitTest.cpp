/*
 * Walks down from the top node through expanded children, taking at each level the first child
 * whose box holds the point and recording its index. A flowchart child's box reaches further left
 * by its E attribute and the rounded BW, while an NS child's box is just X, Y, W, H. Selection
 * frames are built from the same attributes, snapped to pixels by half-even rounding or by the
 * pixels of an NS line.
 */
#include "ChartHitTest.h"

#include "ChartNumbers.h"
#include "NSCanvas.h"
#include "PixelGrid.h"
#include "ScaledSizes.h"

namespace {

bool HasShownChildren(XmlNode node) { return ChildCount(node) > 0 && IsExpandedNode(node); }

int IntOr0(XmlNode node, const char* name) { return HasAttr(node, name) ? LayoutInt(node, name) : 0; }

bool ChildHolds(XmlNode child, bool flowChart, const ChartLayoutResult& layout, int x, int y) {
  const int cx = LayoutInt(child, "X"), cy = LayoutInt(child, "Y");
  const int w = LayoutInt(child, "W"), h = LayoutInt(child, "H");
  int left = cx, right = cx + w;
  if (flowChart) {
    const int e = IntOr0(child, "E");
    // Example: X 100, E 10, W 50 and BW 4.6 (rounded to 5) give left 100-10-5 = 85 and right
    // 85+50+10 = 145. Both edges count as inside.
    left = cx - e - RoundHalfEven(layout.BW);
    right = left + w + e;
  }
  return x >= left && x <= right && y >= cy && y <= cy + h;
}

}  // namespace

std::optional<std::vector<int>> NodeAtChartPoint(XmlNode top, bool flowChart, const ChartLayoutResult& layout, int x,
                                                 int y) {
  if (!top) return std::nullopt;
  std::vector<int> path;
  XmlNode current = top;
  while (HasShownChildren(current)) {
    const int count = ChildCount(current);
    int hit = -1;
    // The loop stops at the first hit, so where boxes overlap, the lower child index wins.
    for (int i = 0; i < count && hit < 0; ++i)
      if (ChildHolds(ChildAt(current, i), flowChart, layout, x, y)) hit = i;
    if (hit < 0) break;
    path.push_back(hit);
    current = ChildAt(current, hit);
  }
  // A point outside every child of an expanded top gives nothing. A collapsed or childless top
  // gives the empty path, which stands for top itself.
  if (path.empty() && HasShownChildren(top)) return std::nullopt;
  return path;
}

ChartFrame SelectionFrame(XmlNode node, bool flowChart, const ChartLayoutResult& layout) {
  const double x = LayoutReal(node, "X"), y = LayoutReal(node, "Y");
  const double w = LayoutReal(node, "W"), h = LayoutReal(node, "H");
  if (!flowChart) {
    const auto line = [](double c) { return LinePixels(c, kNSLineWidth, 1).Low; };
    return {line(x), line(y), line(x + w), line(y + h)};
  }
  const double e = HasAttr(node, "E") ? LayoutReal(node, "E") : 0.0;
  const double x0 = RoundHalfEven(x - e - layout.BW);
  const double halfSH = layout.SH / 2.0, halfSV = layout.SV / 2.0;
  return {RoundHalfEven(x0 - halfSH), RoundHalfEven(y - halfSV), RoundHalfEven(x0 + w + e + halfSH),
          RoundHalfEven(y + h - halfSV)};
}
