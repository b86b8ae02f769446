/*
 * Turns the settings into chart sizes and reads per-node display attributes. Each size is a
 * setting times Scale, with a substitute where the product is exactly zero; the detail and
 * expanded tests compare the attribute strings directly.
 */
#include "ScaledSizes.h"

#include <cmath>
#include <cstring>

#include "SysVars.h"

namespace {

float ScaledOr(int32_t size, float scale, float substitute) {
  float product = float(size) * scale;
  // Only exact zero is replaced: BaseWidth 0 at any scale, or any size at Scale 0, gives the
  // substitute, while -40 at Scale 1 stays -40.
  return product == 0.0f ? substitute : product;
}

}  // namespace

ScaledSizes ScaledSizesOr(const TKxConfig& config, ScaledSizes substitutes) {
  const float scale = config.Scale;
  return {ScaledOr(config.BaseWidth, scale, substitutes.BW), ScaledOr(config.BaseHeight, scale, substitutes.BH),
          ScaledOr(config.SpaceHorz, scale, substitutes.SH), ScaledOr(config.SpaceVert, scale, substitutes.SV)};
}

ScaledSizes ComputeScaledSizes(const TKxConfig& config) { return ScaledSizesOr(config, {80, 30, 20, 20}); }

ScaledSizes FlowSizes(const TKxConfig& config) {
  const ScaledSizes s = ComputeScaledSizes(config);
  // fabs makes -40 draw as 40, but an exact zero has already become its substitute.
  return {std::fabs(s.BW), std::fabs(s.BH), std::fabs(s.SH), std::fabs(s.SV)};
}

bool ShowsDetailText(XmlNode node) {
  const char* value = node.attribute("ShowDetailCode").value();
  if (std::strcmp(value, "1") == 0) return true;
  if (std::strcmp(value, "2") == 0) return false;
  return GlobalConfig.ShowDetailCode;
}

void ToggleDetailCode(XmlNode node, bool viewDefault) {
  // A missing attribute counts as 0, the same as a stored 0.
  switch (HasAttr(node, "ShowDetailCode") ? AttrInt(node, "ShowDetailCode") : 0) {
    // The first toggle goes against the view's default: hiding text if it shows, showing it
    // otherwise.
    case 0: SetAttr(node, "ShowDetailCode", viewDefault ? 2LL : 1LL); break;
    case 1: SetAttr(node, "ShowDetailCode", 2LL); break;
    case 2: SetAttr(node, "ShowDetailCode", 1LL); break;
    default: break;
  }
}

// The match is exact and case-sensitive, so "true" or "1" count as collapsed.
bool IsExpandedNode(XmlNode node) { return std::strcmp(node.attribute("Expanded").value(), "True") == 0; }
