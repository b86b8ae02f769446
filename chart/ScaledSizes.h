// Sizes, the detail rule and the expanded state, as both chart engines take them from the settings
// and the nodes.
#pragma once

#include "SysRecords.h"
#include "TextMeasure.h"
#include "XmlDoc.h"

struct ScaledSizes {
  float BW = 0, BH = 0, SH = 0, SV = 0;
};
// BaseWidth, BaseHeight, SpaceHorz and SpaceVert times Scale; a product of exactly 0 is replaced
// by the substitute of its size (negative products are kept).
ScaledSizes ScaledSizesOr(const TKxConfig& config, ScaledSizes substitutes);
// The sizes with the substitutes 80, 30, 20 and 20.
ScaledSizes ComputeScaledSizes(const TKxConfig& config);
// The flowchart's sizes: ComputeScaledSizes as magnitudes, a negative setting drawing as its
// positive counterpart.
ScaledSizes FlowSizes(const TKxConfig& config);

// One layout pass's sizes and measuring font.
struct ChartLayoutContext {
  ScaledSizes Sizes;
  const TextMeasurer& Measurer;
};

// The detail rule: whether a code node shows its statement text (true) or its kind caption. The
// node's ShowDetailCode of 1 shows the text, 2 the caption; otherwise GlobalConfig.ShowDetailCode decides.
bool ShowsDetailText(XmlNode node);
// Flips the node's ShowDetailCode: an absent (or 0) value becomes 2 when viewDefault shows text,
// else 1; 1 and 2 swap; any other value stays. Throws XmlError when the value is not a number.
void ToggleDetailCode(XmlNode node, bool viewDefault);

// A node is expanded when its Expanded attribute is the word "True".
bool IsExpandedNode(XmlNode node);
