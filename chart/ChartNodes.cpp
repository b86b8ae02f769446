/*
 * Reads structure-XML nodes as the chart engines walk them: a node's kind and expansion come from
 * its attributes, and navigation visits element children only. Child-count and depth checks turn
 * malformed charts into an XmlError that names the node. ClearLayoutSizes walks without recursion,
 * so a subtree deeper than kMaxChartDepth is refused before the recursive passes reach it.
 */
#include "ChartNodes.h"

#include <string>

#include "KindCaptions.h"
#include "NodeKinds.h"
#include "ScaledSizes.h"

int ChartNodeKind(XmlNode node) {
  // Only a node whose parent is the document may lack Mode and get -1; every other node is read
  // through AttrInt.
  if (node && !HasAttr(node, "Mode") && node.parent().type() == pugi::node_document) return -1;
  return int(AttrInt(node, "Mode"));
}

bool IsCaseItem(int kind) { return InArray(kind, {NodeKind::CaseItem, NodeKind::DefaultItem}); }
bool IsTryPart(int kind) { return InArray(kind, {NodeKind::Catch, NodeKind::Finally}); }
bool IsHeaderKind(int kind) { return IsCaseItem(kind) || IsTryPart(kind); }

bool ChartNodeExpanded(XmlNode node) {
  // The explicit check refuses a missing attribute instead of leaving it to IsExpandedNode.
  if (!HasAttr(node, "Expanded")) throw XmlError(DescribeNode(node) + ": attribute Expanded is missing");
  return IsExpandedNode(node);
}

XmlNode FirstElement(XmlNode node) {
  // Text, comment and other non-element nodes are skipped in every direction.
  XmlNode child = node.first_child();
  while (child && child.type() != pugi::node_element) child = child.next_sibling();
  return child;
}

XmlNode NextElement(XmlNode node) {
  XmlNode next = node.next_sibling();
  while (next && next.type() != pugi::node_element) next = next.next_sibling();
  return next;
}

XmlNode LastElement(XmlNode node) {
  XmlNode child = node.last_child();
  while (child && child.type() != pugi::node_element) child = child.previous_sibling();
  return child;
}

std::string ChartChildrenFault(int kind, int count) {
  // Other kinds accept any count. For example, an If with 3 children gives "an if needs a yes and
  // a no branch, it has 3 children".
  if (kind == NodeKind::If && count != 2)
    return "an if needs a yes and a no branch, it has " + std::to_string(count) + " children";
  if ((kind == NodeKind::For || kind == NodeKind::While || kind == NodeKind::Repeat) && count != 1)
    return "a loop has one body, it has " + std::to_string(count) + " children";
  return {};
}

void RequireChartChildren(XmlNode node, int kind, int count) {
  if (std::string fault = ChartChildrenFault(kind, count); !fault.empty())
    throw XmlError(DescribeNode(node) + ": " + fault);
}

void ThrowNestedTooDeep(XmlNode top) {
  throw XmlError(DescribeNode(top) + ": nested deeper than " + std::to_string(kMaxChartDepth) + " levels");
}

void ClearLayoutSizes(XmlNode top) {
  // An explicit walk, so that a subtree too deep for the recursive passes is refused, not overflowed.
  int depth = 0;
  XmlNode node = top;
  while (node) {
    RemoveAttr(node, "W");
    RemoveAttr(node, "H");
    RemoveAttr(node, "E");
    if (XmlNode child = FirstElement(node)) {
      // depth counts levels below top; the throw comes before the step down, so no node deeper
      // than kMaxChartDepth is visited.
      if (++depth > kMaxChartDepth) ThrowNestedTooDeep(top);
      node = child;
      continue;
    }
    while (node != top && !NextElement(node)) node = node.parent(), --depth;
    // Climbing stops at top, so top's own siblings are never visited, and coming back to top ends
    // the walk.
    node = node == top ? XmlNode() : NextElement(node);
  }
}
