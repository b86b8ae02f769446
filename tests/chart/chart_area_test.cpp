/*
 * Checks ChartAreaIndex, which answers whether an area touches the drawn extent of a node or of
 * any node below it. Laid appends a Node carrying X, Y, W, H and E attributes; the index is built
 * once over the top node with the left offset of 20, and the cases show a margin of 3 around each
 * extent.
 */
#include "ChartArea.h"

#include <gtest/gtest.h>

namespace {

XmlNode Laid(XmlNode parent, double x, double y, double w, double h, double e = 0) {
  XmlNode node = parent.append_child("Node");
  node.append_attribute("X").set_value(x);
  node.append_attribute("Y").set_value(y);
  node.append_attribute("W").set_value(w);
  node.append_attribute("H").set_value(h);
  node.append_attribute("E").set_value(e);
  return node;
}

TEST(ChartAreaIndex, ASubtreeReachesTheAreaOfEveryNodeBelowItsTop) {
  pugi::xml_document doc;
  // Flowchart-like: X is the axis, the own figure starts 20 left of it, E further.
  const XmlNode top = Laid(doc, 100, 0, 400, 100);
  const XmlNode parent = Laid(top, 100, 10, 100, 40, 30);
  Laid(parent, 300, 20, 50, 60);  // a child running past its parent, as in a shrunk flowchart
  // A negative width marks a node as not drawn, so no area reaches it.
  const XmlNode hidden = Laid(top, 100, 500, -1, 10);
  const ChartAreaIndex index(top, 20, 3);
  const struct {
    const char* Name;
    XmlNode Node;
    QRectF Area;
    bool Reaches;
  } cases[] = {
      {"the child's rows past the parent's", parent, {300, 70, 10, 5}, true},
      {"rows below the whole subtree", parent, {0, 90, 1000, 30}, false},
      {"rows above it, beyond the reach", parent, {0, 0, 1000, 5}, false},
      {"the reach above its top", parent, {0, 0, 1000, 8}, true},
      {"its extent left of the axis", parent, {50, 20, 2, 2}, true},
      {"left of its extent, beyond the reach", parent, {40, 20, 5, 2}, false},
      {"right of every node below it", parent, {340, 20, 100, 40}, false},
      {"a node that is not drawn", hidden, {0, 500, 1000, 10}, false},
      {"the top over everything drawn", top, {480, 99, 5, 3}, true},
  };
  // The parent's figure starts at 100 - 20 - 30 = 50 and its top at 10; with the margin of 3 an
  // area reaches it from x 47 or y 7, so x 40 to 45 and rows 0 to 5 miss while rows 0 to 8 hit.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(index.Reach(c.Node, c.Area), c.Reaches);
  }
  EXPECT_TRUE(ChartArea().Reach(hidden));  // no index: everything
}

}  // namespace
