/*
 * Checks how chart sizes are derived from the configuration's base sizes and scale, and how a code
 * node decides whether to show its detail text, read from and toggled in its ShowDetailCode XML
 * attribute.
 */
#include "ScaledSizes.h"

#include <gtest/gtest.h>

#include "SysVars.h"

// At scale 1.25, BaseWidth 60 gives 75, SpaceHorz -10 keeps its sign as -12.5, and SpaceVert 20
// gives 25. BaseHeight 0 gives a zero product, which is replaced by 30. At scale 0 every product
// is zero, so BW takes 80 and SH takes 20.
TEST(ScaledSizes, ZeroProductsTakeTheirSubstitutes) {
  TKxConfig config;
  config.BaseWidth = 60, config.BaseHeight = 0, config.SpaceHorz = -10, config.SpaceVert = 20;
  config.Scale = 1.25f;
  ScaledSizes sizes = ComputeScaledSizes(config);
  EXPECT_FLOAT_EQ(sizes.BW, 75);
  EXPECT_FLOAT_EQ(sizes.BH, 30);
  EXPECT_FLOAT_EQ(sizes.SH, -12.5f);
  EXPECT_FLOAT_EQ(sizes.SV, 25);
  config.Scale = 0;
  sizes = ComputeScaledSizes(config);
  EXPECT_FLOAT_EQ(sizes.BW, 80);
  EXPECT_FLOAT_EQ(sizes.SH, 20);
}

// FlowSizes uses magnitudes where ComputeScaledSizes keeps signs: -60 gives 75 and -10 gives 12.5.
TEST(ScaledSizes, FlowchartSizesAreMagnitudes) {
  TKxConfig config;
  config.BaseWidth = -60, config.BaseHeight = 0, config.SpaceHorz = -10, config.SpaceVert = 20;
  config.Scale = 1.25f;
  const ScaledSizes sizes = FlowSizes(config);
  EXPECT_FLOAT_EQ(sizes.BW, 75);
  EXPECT_FLOAT_EQ(sizes.BH, 30);
  EXPECT_FLOAT_EQ(sizes.SH, 12.5f);
  EXPECT_FLOAT_EQ(sizes.SV, 25);
}

// "1" shows the text whatever the global setting and "2" hides it. An absent attribute or "0"
// follows the global. "7" is tried only with the global off, where it hides.
TEST(ScaledSizes, DetailRule) {
  struct Case {
    const char* Attribute;  // null: absent
    bool Global;
    bool ShowsText;
  } cases[] = {{"1", false, true},      {"2", true, false}, {nullptr, true, true},
               {nullptr, false, false}, {"0", true, true},  {"7", false, false}};
  // ShowsDetailText reads GlobalConfig, so the setting is saved here and restored after the loop.
  const bool saved = GlobalConfig.ShowDetailCode;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Attribute ? c.Attribute : "absent") + (c.Global ? " global on" : " global off"));
    pugi::xml_document doc;
    XmlNode node = doc.append_child("RT_Code");
    if (c.Attribute) SetAttr(node, "ShowDetailCode", c.Attribute);
    GlobalConfig.ShowDetailCode = c.Global;
    EXPECT_EQ(ShowsDetailText(node), c.ShowsText);
  }
  GlobalConfig.ShowDetailCode = saved;
}

// An absent attribute or "0" becomes the opposite of the view default: "2" when the view is on,
// "1" when it is off. "1" and "2" swap, "7" stays as it is, and the non-numeric "x" throws
// XmlError.
TEST(ScaledSizes, DetailToggle) {
  struct Case {
    const char* Before;  // null: absent
    bool ViewDefault;
    const char* After;
  } cases[] = {{nullptr, true, "2"}, {nullptr, false, "1"}, {"0", true, "2"},
               {"1", true, "2"},     {"2", false, "1"},     {"7", true, "7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Before ? c.Before : "absent") + (c.ViewDefault ? " view on" : " view off"));
    pugi::xml_document doc;
    XmlNode node = doc.append_child("RT_Code");
    if (c.Before) SetAttr(node, "ShowDetailCode", c.Before);
    ToggleDetailCode(node, c.ViewDefault);
    EXPECT_STREQ(node.attribute("ShowDetailCode").value(), c.After);
  }
  pugi::xml_document doc;
  XmlNode node = doc.append_child("RT_Code");
  SetAttr(node, "ShowDetailCode", "x");
  EXPECT_THROW(ToggleDetailCode(node, true), XmlError);
}
