#include "ScaledSizes.h"

#include <gtest/gtest.h>

#include "SysVars.h"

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

TEST(ScaledSizes, DetailRule) {
  struct Case {
    const char* attribute;  // null: absent
    bool global;
    bool showsText;
  } cases[] = {{"1", false, true}, {"2", true, false}, {nullptr, true, true}, {nullptr, false, false},
               {"0", true, true}, {"7", false, false}};
  const bool saved = GlobalConfig.ShowDetailCode;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.attribute ? c.attribute : "absent") + (c.global ? " global on" : " global off"));
    pugi::xml_document doc;
    XmlNode node = doc.append_child("RT_Code");
    if (c.attribute) SetAttr(node, "ShowDetailCode", c.attribute);
    GlobalConfig.ShowDetailCode = c.global;
    EXPECT_EQ(ShowsDetailText(node), c.showsText);
  }
  GlobalConfig.ShowDetailCode = saved;
}

TEST(ScaledSizes, DetailToggle) {
  struct Case {
    const char* before;  // null: absent
    bool viewDefault;
    const char* after;
  } cases[] = {{nullptr, true, "2"}, {nullptr, false, "1"}, {"0", true, "2"}, {"1", true, "2"},
               {"2", false, "1"},    {"7", true, "7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before ? c.before : "absent") + (c.viewDefault ? " view on" : " view off"));
    pugi::xml_document doc;
    XmlNode node = doc.append_child("RT_Code");
    if (c.before) SetAttr(node, "ShowDetailCode", c.before);
    ToggleDetailCode(node, c.viewDefault);
    EXPECT_STREQ(node.attribute("ShowDetailCode").value(), c.after);
  }
  pugi::xml_document doc;
  XmlNode node = doc.append_child("RT_Code");
  SetAttr(node, "ShowDetailCode", "x");
  EXPECT_THROW(ToggleDetailCode(node, true), XmlError);
}
