/*
 * Tests that a ChartRowIndex built once over a laid-out subtree answers whether a row span reaches
 * any drawn node at or below a given node, and that a ChartRows with no index reaches every row.
 */
#include "ChartRows.h"

#include <gtest/gtest.h>

namespace {

// Appends a Node child with Y, H and W attributes; W defaults to 100, and the cases below use W =
// -1 for a node that is not drawn.
XmlNode Laid(XmlNode parent, double y, double h, double w = 100) {
  XmlNode node = parent.append_child("Node");
  node.append_attribute("Y").set_value(y);
  node.append_attribute("H").set_value(h);
  node.append_attribute("W").set_value(w);
  return node;
}

TEST(ChartRowIndex, ASubtreeReachesTheRowsOfEveryNodeBelowItsTop) {
  pugi::xml_document doc;
  const XmlNode top = Laid(doc, 0, 100);
  const XmlNode parent = Laid(top, 10, 40);
  Laid(parent, 20, 60);  // a child running 30 rows past its parent, as in a shrunk flowchart
  const XmlNode hidden = Laid(top, 500, 10, -1);
  const ChartRowIndex index(top);
  // The parent covers rows 10 to 50 and its child 20 to 80, so 70–75 is reached only through the
  // child and 90–120 lies below both; 0–8 ends 2 rows above row 10, within a pen's width, while
  // 0–5 ends 5 rows above it.
  const struct {
    const char* name;
    XmlNode node;
    double top, bottom;
    bool reaches;
  } cases[] = {
      {"the child's rows past the parent's", parent, 70, 75, true},
      {"rows below the whole subtree", parent, 90, 120, false},
      {"rows above it, beyond a pen's reach", parent, 0, 5, false},
      {"a pen's width above its top", parent, 0, 8, true},
      {"a node that is not drawn", hidden, 500, 510, false},
      {"the top over everything drawn", top, 99, 102, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(index.Reach(c.node, c.top, c.bottom), c.reaches);
  }
  EXPECT_TRUE(ChartRows().Reach(hidden));  // no index: every row
}

}  // namespace
