// What both chart layouts refuse alike: a structure they cannot lay out raises an error naming
// the node, and a subtree nested deeper than the passes take is refused.
#include <gtest/gtest.h>

#include <string>

#include "FlowLayout.h"
#include "NSLayout.h"
#include "chart_test_fixtures.h"
#include "flow_test_xml.h"

namespace {

using namespace flowxml;

// A layout engine as these tests see it: its name, a call that lays out a top node with a config
// fixed inside it, and a flag that picks which of a case's expected messages applies.
struct Layout {
  const char* Name;
  void (*LayOut)(XmlNode top, TextMeasurer& measurer);
  bool FlowChart;
};

// Both engines lay out with the start-up settings, so the only thing that changes between cases is
// the XML.
const Layout kLayouts[] = {
    {"flowchart", [](XmlNode top, TextMeasurer& m) { LayoutFlowChart(top, StartupChartConfig(), m); }, true},
    {"NS chart", [](XmlNode top, TextMeasurer& m) { LayoutNSChart(top, StartupChartConfig(), m); }, false},
};

// Each case is parsed, laid out by each engine, and any XmlError's text is compared whole,
// including the node name and its BegPos-EndPos range, e.g. "RT_IF at 40-49".
TEST(ChartLayouts, MalformedStructuresNameTheNode) {
  struct Case {
    const char* Name;
    std::string Xml;
    bool KeepExpanded;  // false: every element without Expanded gets "True"
    const char* FlowMessage;
    const char* NsMessage;  // null: the NS layout does not read what is missing
  } cases[] = {
      {"IfWithOneBranch", Node("RT_IF", 301, "(a)", 40, Node("RT_Yes", 303, "YES", 41, kBox)), false,
       "RT_IF at 40-49: an if needs a yes and a no branch, it has 1 children",
       "RT_IF at 40-49: an if needs a yes and a no branch, it has 1 children"},
      {"IfWithABareYesBranch",
       R"X(<RT_IF Mode="301" BegPos="4" EndPos="50" Name="(a)" Expanded="True"><RT_Yes Mode="303" Name="YES"/></RT_IF>)X",
       true, "RT_IF at 4-50: an if needs a yes and a no branch, it has 1 children",
       "RT_IF at 4-50: an if needs a yes and a no branch, it has 1 children"},
      {"LoopWithTwoBodies", Node("RT_FOR", 501, "(;;)", 40, Body(kBox) + Body(kBox)), false,
       "RT_FOR at 40-49: a loop has one body, it has 2 children",
       "RT_FOR at 40-49: a loop has one body, it has 2 children"},
      {"LoopWithTwoJumps",
       R"X(<RT_FOR Mode="501" BegPos="4" EndPos="9" Expanded="True"><A Mode="1003"/><B Mode="1003"/></RT_FOR>)X", true,
       "RT_FOR at 4-9: a loop has one body, it has 2 children",
       "RT_FOR at 4-9: a loop has one body, it has 2 children"},
      {"CodeWithoutText", R"(<RT_Code Mode="210" BegPos="3" EndPos="9" ShowDetailCode="1"/>)", false,
       "RT_Code at 3-9: attribute Text is missing", "RT_Code at 3-9: attribute Text is missing"},
      {"NodeWithoutMode", Function(R"(<RT_Code BegPos="3" EndPos="9"/>)"), false,
       "RT_Code at 3-9: attribute Mode is missing", "RT_Code at 3-9: attribute Mode is missing"},
      {"ChildWithoutMode",
       R"X(<RT_FUNCTION Mode="1201" BegPos="3" EndPos="9" Expanded="True"><RT_Code BegPos="5" EndPos="6"/></RT_FUNCTION>)X",
       true, "RT_Code at 5-6: attribute Mode is missing", "RT_Code at 5-6: attribute Mode is missing"},
      {"LeafWithoutBegPos", Function(R"(<RT_JUMP Mode="1003" Name="break;"/>)"), false,
       "RT_JUMP: attribute BegPos is missing", nullptr},
      {"KindNotANumber", Function(R"(<RT_JUMP Mode="x" BegPos="3" EndPos="9"/>)"), false,
       "RT_JUMP at 3-9: attribute Mode is not a number: \"x\"",
       "RT_JUMP at 3-9: attribute Mode is not a number: \"x\""},
      {"TopKindNotANumber", R"X(<RT_JUMP Mode="break" BegPos="1" EndPos="2"/>)X", true,
       "RT_JUMP at 1-2: attribute Mode is not a number: \"break\"",
       "RT_JUMP at 1-2: attribute Mode is not a number: \"break\""},
      {"MissingExpanded", R"X(<RT_FUNCTION Mode="1201" BegPos="3" EndPos="9"><A Mode="1003"/></RT_FUNCTION>)X", true,
       "RT_FUNCTION at 3-9: attribute Expanded is missing", "RT_FUNCTION at 3-9: attribute Expanded is missing"},
      {"FunctionWithoutExpanded", Function(kBox), true, "RT_FUNCTION at 0-9: attribute Expanded is missing",
       "RT_FUNCTION at 0-9: attribute Expanded is missing"},
  };
  for (const Layout& layout : kLayouts) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(layout.Name) + ", " + c.Name);
      // A null message means this engine must lay the structure out without any error.
      const char* message = layout.FlowChart ? c.FlowMessage : c.NsMessage;
      pugi::xml_document doc;
      XmlNode top = ParseChartXml(doc, c.Xml, c.KeepExpanded);
      FixedTextMeasurer measurer;
      try {
        layout.LayOut(top, measurer);
        // Reached only when LayOut returned; that is a failure just when an error was expected.
        if (message) ADD_FAILURE() << "no error";
      } catch (const XmlError& error) {
        // With no message expected, the text is compared against "no error", which no layout
        // message equals, so an unexpected throw also fails the case.
        EXPECT_EQ(std::string(error.what()), message ? message : "no error");
      }
    }
  }
}

// Builds a chain of one RT_FUNCTION inside another, more levels deep than the layouts accept.
TEST(ChartLayouts, NestingDeeperThanTheLimitIsRefused) {
  pugi::xml_document doc;
  XmlNode node = doc.append_child("RT_FUNCTION");
  // Each pass fills in the current node and appends its child, so after 10001 passes there are
  // 10001 expanded function nodes (Mode 1201) and node is a 10002nd, still empty.
  for (int i = 0; i < 10001; ++i) {
    SetAttr(node, "Mode", "1201");
    SetAttr(node, "Expanded", "True");
    node = node.append_child("RT_FUNCTION");
  }
  // The innermost node gets only a Mode, so the chain ends in a leaf with no Expanded attribute.
  SetAttr(node, "Mode", "1003");
  for (const Layout& layout : kLayouts) {
    SCOPED_TRACE(layout.Name);
    FixedTextMeasurer measurer;
    try {
      // The outermost RT_FUNCTION is the top node handed to the layout.
      layout.LayOut(doc.document_element(), measurer);
      ADD_FAILURE() << "no error";
    } catch (const XmlError& error) {
      // No node in the chain has BegPos or EndPos, so the message names the node without a
      // position range.
      EXPECT_EQ(std::string(error.what()), "RT_FUNCTION: nested deeper than 10000 levels");
    }
  }
}

}  // namespace
