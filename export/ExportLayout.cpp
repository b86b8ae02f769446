#include "ExportLayout.h"

#include <string>
#include <vector>

#include "ChartNumbers.h"
#include "ScaledSizes.h"

namespace {

// Calls visit on top and every node its chart shows (the children of expanded nodes), in drawing order.
template <typename Visit>
void ForEachShownNode(XmlNode top, Visit visit) {
  std::vector<XmlNode> pending{top};  // an explicit stack: charts may nest deeper than recursion should go
  while (!pending.empty()) {
    const XmlNode node = pending.back();
    pending.pop_back();
    visit(node);
    if (!IsExpandedNode(node)) continue;
    for (XmlNode child = node.last_child(); child; child = child.previous_sibling())
      if (child.type() == pugi::node_element) pending.push_back(child);
  }
}

// Throws ChartSizeError for the chart of top when what (a width or a height) is negative.
void RequireNotNegative(XmlNode top, double size, const std::string& what) {
  if (size < 0)
    throw ChartSizeError("Cannot export the chart of " + DescribeNode(top) + ": " + what + " is " +
                         FormatLayoutNumber(size) + "; a shape cannot be drawn at a negative size.");
}

}  // namespace

void RequireChartLayout(XmlNode top) {
  ForEachShownNode(top, [](XmlNode node) {
    for (const char* name : {"X", "Y", "W", "H", "E"})
      if (!HasAttr(node, name))
        throw NoLayoutError(std::string("There is no chart to export: ") + DescribeNode(node) +
                            " has not been laid out by a drawing (it has no " + name +
                            "). Draw its chart, then export it.");
  });
}

void RequireExportableChart(XmlNode top, const ScaledSizes& sizes) {
  RequireChartLayout(top);
  const double width = LayoutReal(top, "E") + LayoutReal(top, "W") + 2.0 * sizes.SH;
  const double height = LayoutReal(top, "H") + 2.0 * sizes.BH + 4.0 * sizes.SV;
  if (!(width > 0 && height > 0))
    throw ChartSizeError("Cannot export the chart of " + DescribeNode(top) + ": its size " + FormatLayoutNumber(width) +
                         " x " + FormatLayoutNumber(height) + " is not positive.");
  RequireNotNegative(top, sizes.BW, "the box width (BaseWidth times Scale)");
  RequireNotNegative(top, sizes.BH, "the box height (BaseHeight times Scale)");
  ForEachShownNode(top, [top](XmlNode node) {
    // The layout marks a node that draws no figure of its own (an empty branch) with W -1.
    if (LayoutReal(node, "W") == -1) return;
    RequireNotNegative(top, LayoutReal(node, "W"), "the width of " + DescribeNode(node));
    RequireNotNegative(top, LayoutReal(node, "H"), "the height of " + DescribeNode(node));
  });
}

ScaledSizes BareScaledSizes(const TKxConfig& config) {
  return {float(config.BaseWidth) * config.Scale, float(config.BaseHeight) * config.Scale,
          float(config.SpaceHorz) * config.Scale, float(config.SpaceVert) * config.Scale};
}
