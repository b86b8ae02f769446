// The checks every chart export makes before it writes: a laid-out chart of a drawable size.
#include "ExportLayout.h"

#include <gtest/gtest.h>

#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "../TestFiles.h"
#include "ExportSVG.h"
#include "ExportWord.h"
#include "FlowLayout.h"
#include "NSLayout.h"
#include "Settings.h"
#include "SvgFile.h"
#include "TextMeasure.h"
#include "export_golden.h"

namespace {

// An if whose yes branch is shown and whose no branch is collapsed, laid out; each case edits it.
constexpr const char* kChart =
    R"x(<RT_IF Mode="301" BegPos="10" EndPos="60" Expanded="True" X="70" Y="60" W="200" H="90" E="0">
  <RT_Yes Mode="303" BegPos="20" EndPos="30" Expanded="True" X="70" Y="80" W="100" H="50" E="0"/>
  <RT_No Mode="305" BegPos="40" EndPos="50" Expanded="False" X="170" Y="80" W="100" H="50" E="0">
    <RT_Code Mode="210" BegPos="42" EndPos="48" X="170" Y="80" W="-5" H="50" E="0"/>
  </RT_No>
</RT_IF>)x";

// A layout value that a case puts on a node of the chart.
struct LayoutEdit {
  // A tag name; the edit goes to the first node in document order with that tag.
  const char* Node;
  const char* Attribute;
  const char* Value;
};

TEST(RequireExportableChart, RefusesAChartOfNoSizeOrWithAShapeOfNegativeSize) {
  // The expected messages show the chart's width as the root's W plus twice the third size: 200 +
  // 2 × 10 = 220, while -110 gives -20. A width or height of zero or below is refused, and so is
  // NaN.
  const ScaledSizes usual{60, 20, 10, 20};
  const std::string negative = "; a shape cannot be drawn at a negative size.";
  // Shown nodes may have a width or height of 0, and an empty branch may be -1 by -1. Any other
  // negative size on a shown node is refused, while the collapsed RT_No's child keeps W -5 without
  // refusal.
  const struct {
    const char* Name;
    ScaledSizes Sizes;
    std::vector<LayoutEdit> Edits;
    std::string Error;  // "" when the chart can be exported
  } cases[] = {
      {"usual sizes", usual, {}, ""},
      {"a hidden node's negative width is not drawn", usual, {{"RT_Code", "W", "-5"}}, ""},
      {"a width of 0 is drawn", usual, {{"RT_Yes", "W", "0"}}, ""},
      {"an empty branch draws no figure", usual, {{"RT_Yes", "W", "-1"}, {"RT_Yes", "H", "-1"}}, ""},
      {"boxes of width 0", {0, 20, 10, 20}, {}, ""},
      {"negative box width", {-100, 20, 10, 20}, {}, "the box width (BaseWidth times Scale) is -100" + negative},
      {"negative box height", {60, -0.5f, 10, 20}, {}, "the box height (BaseHeight times Scale) is -0.5" + negative},
      {"a shown node of negative width",
       usual,
       {{"RT_Yes", "W", "-20"}},
       "the width of RT_Yes at 20-30 is -20" + negative},
      {"a shown node of negative height",
       usual,
       {{"RT_Yes", "H", "-1"}},
       "the height of RT_Yes at 20-30 is -1" + negative},
      {"no width", {60, 20, 0, 20}, {{"RT_IF", "W", "0"}}, "its size 0 x 210 is not positive."},
      {"a negative width", {60, 20, -110, 20}, {}, "its size -20 x 210 is not positive."},
      {"a negative height", {60, 20, 10, -40}, {}, "its size 220 x -30 is not positive."},
      {"a size that is not a number",
       {60, 20, 10, std::numeric_limits<float>::quiet_NaN()},
       {},
       "its size 220 x nan is not positive."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(kChart));
    // Each edit sets the attribute on the first node, in document order, that has the given tag.
    for (const LayoutEdit& edit : c.Edits)
      doc.find_node([&](XmlNode n) { return std::string(n.name()) == edit.Node; }).attribute(edit.Attribute) =
          edit.Value;
    if (c.Error.empty()) {
      EXPECT_NO_THROW(RequireExportableChart(doc.document_element(), c.Sizes));
      continue;
    }
    try {
      RequireExportableChart(doc.document_element(), c.Sizes);
      ADD_FAILURE() << "not refused";
    } catch (const ChartSizeError& error) {
      // Every message begins by naming the chart's top node, RT_IF at 10-60.
      EXPECT_EQ(error.what(), "Cannot export the chart of RT_IF at 10-60: " + c.Error);
    }
  }
}

TEST(RequireExportableChart, FirstRequiresTheLayout) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(R"x(<RT_Code Mode="210" BegPos="3" EndPos="9" X="1" Y="2" W="3" H="4"/>)x"));
  // The node has X, Y, W and H but, unlike kChart's nodes, no E attribute. NoLayoutError is
  // expected even though every size is -1, so the layout is checked before any size.
  EXPECT_THROW(RequireExportableChart(doc.document_element(), {-1, -1, -1, -1}), NoLayoutError);
}

// The sizes of an SVG file that are not positive (the file's own) or negative (a shape's), as
// "name width=-150" lines.
std::vector<std::string> BadSvgSizes(const std::string& svg) {
  std::vector<std::string> bad;
  // Captures a tag and the first width or height attribute after it. stod reads the value's
  // leading number, so a unit suffix is ignored.
  static const std::regex size(R"x(<(\w+)[^>]*? (width|height)="([^"]*)")x");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), size); it != std::sregex_iterator(); ++it) {
    const double value = std::stod((*it)[3]);
    // The svg element's size must be positive, so 0 and NaN are reported there; other elements are
    // reported only when below zero.
    if ((*it)[1] == "svg" ? !(value > 0) : value < 0)
      bad.push_back((*it)[1].str() + " " + (*it)[2].str() + "=" + (*it)[3].str());
  }
  return bad;
}

// Hand-edited settings of every sign on the golden charts: an export either refuses the chart with
// ChartSizeError or draws no shape of negative size on a page of positive size.
TEST(RequireExportableChart, WhatItLetsThroughDrawsNoShapeOfNegativeSize) {
  const struct {
    const char* Name;
    float Scale;
    int32_t BaseWidth, BaseHeight, SpaceHorz, SpaceVert;
  } settings[] = {
      {"defaults", 1, 60, 20, 10, 20},
      {"negative base width", 1, -100, 20, 10, 20},
      {"negative base height", 1, 60, -20, 10, 20},
      {"negative horizontal space", 1, 60, 20, -10, 20},
      {"negative vertical space", 1, 60, 20, 10, -20},
      {"large negative spaces", 1, 60, 20, -200, -200},
      {"negative scale", -1, 60, 20, 10, 20},
      {"all zero", 1, 0, 0, 0, 0},
  };
  FixedTextMeasurer measurer;
  for (const GoldenCase& golden : GoldenCases()) {
    for (const auto& setting : settings) {
      for (const bool flowChart : {true, false}) {
        // The 8 golden cases, each under 8 settings and for 2 chart kinds, give 128 runs.
        SCOPED_TRACE(golden.Name + ", " + setting.Name + (flowChart ? ", flowchart" : ", NS chart"));
        TKxConfig config = StartupConfig();
        config.Language = golden.Language;
        config.Scale = setting.Scale;
        config.BaseWidth = setting.BaseWidth, config.BaseHeight = setting.BaseHeight;
        config.SpaceHorz = setting.SpaceHorz, config.SpaceVert = setting.SpaceVert;
        pugi::xml_document doc;
        ParseStructureXml(doc, ReadBytes(GoldenDataDir() + "/" + golden.Input + ".xml"));
        const XmlNode top = doc.document_element();
        // The export is given the scale the layout actually used.
        config.Scale =
            flowChart ? LayoutFlowChart(top, config, measurer).Scale : LayoutNSChart(top, config, measurer).Scale;
        // Returns true only for ChartSizeError; any other exception escapes and fails the test.
        const auto refused = [top](const ScaledSizes& sizes) {
          try {
            RequireExportableChart(top, sizes);
            return false;
          } catch (const ChartSizeError&) {
            return true;
          }
        };
        // The SVG export must refuse exactly the charts that the check with SVG sizes refuses, and
        // otherwise write no bad size.
        if (refused(ComputeSvgSizes(config))) {
          EXPECT_THROW(flowChart ? FlowChartSVG(top, config) : NSChartSVG(top, config), ChartSizeError);
        } else {
          EXPECT_EQ(BadSvgSizes(flowChart ? FlowChartSVG(top, config) : NSChartSVG(top, config)),
                    std::vector<std::string>());
        }
        // The Word export checks with these sizes before it draws.
        if (refused(ComputeScaledSizes(config))) continue;
        WordChart chart(config);
        flowChart ? WriteFlowChartWord(chart, top) : WriteNSChartWord(chart, top);
        // Word shapes may be 0 wide or tall, but never negative.
        for (size_t i = 0; i < chart.Drawing.Shapes.size(); ++i) {
          const word::WordShape& shape = chart.Drawing.Shapes[i];
          EXPECT_TRUE(shape.Width >= 0 && shape.Height >= 0)
              << "Word shape " << i + 1 << ": " << shape.Width << " x " << shape.Height;
        }
      }
    }
  }
}

}  // namespace
