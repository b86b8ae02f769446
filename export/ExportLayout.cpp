#include "ExportLayout.h"

#include <string>
#include <vector>

#include "ScaledSizes.h"

void RequireChartLayout(XmlNode top) {
  std::vector<XmlNode> pending{top};  // an explicit stack: charts may nest deeper than recursion should go
  while (!pending.empty()) {
    const XmlNode node = pending.back();
    pending.pop_back();
    for (const char* name : {"X", "Y", "W", "H", "E"})
      if (!HasAttr(node, name))
        throw NoLayoutError(std::string("There is no chart to export: ") + DescribeNode(node) +
                            " has not been laid out by a drawing (it has no " + name +
                            "). Draw its chart, then export it.");
    if (!IsExpandedNode(node)) continue;
    for (XmlNode child = node.last_child(); child; child = child.previous_sibling())
      if (child.type() == pugi::node_element) pending.push_back(child);
  }
}

ScaledSizes BareScaledSizes(const TKxConfig& config) {
  return {float(config.BaseWidth) * config.Scale, float(config.BaseHeight) * config.Scale,
          float(config.SpaceHorz) * config.Scale, float(config.SpaceVert) * config.Scale};
}
