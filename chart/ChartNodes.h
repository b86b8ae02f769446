// Reading structure-XML nodes as the chart engines do.
#pragma once

#include <string>

#include "XmlDoc.h"

// The node's kind: its Mode, or -1 for the document element, which carries none. Throws XmlError
// naming any other node without a readable Mode.
int ChartNodeKind(XmlNode node);

// Case items (804, 805) and the catch and finally parts of a try (903, 906); together the header
// kinds, which are never collapsed as a whole and draw a figure of their own.
bool IsCaseItem(int kind);
bool IsTryPart(int kind);
bool IsHeaderKind(int kind);

// Expanded read as a truth value (only "True" is true); throws XmlError naming the node when the
// attribute is missing.
bool ChartNodeExpanded(XmlNode node);

// Element children in document order: the first, the next after a child (null at the end), and
// the last.
XmlNode FirstElement(XmlNode node);
XmlNode NextElement(XmlNode node);
XmlNode LastElement(XmlNode node);

// Why a composite of kind cannot be laid out with count children (an if needs exactly two
// branches, a loop exactly one body); empty when it can.
std::string ChartChildrenFault(int kind, int count);
// Throws XmlError naming the node when ChartChildrenFault finds one.
void RequireChartChildren(XmlNode node, int kind, int count);

// The deepest nesting the recursive layout and drawing passes take, and the code tree holds.
inline constexpr int kMaxChartDepth = 10000;

// Refuses top, whose subtree is nested deeper than kMaxChartDepth levels, with an XmlError naming it.
[[noreturn]] void ThrowNestedTooDeep(XmlNode top);

// Removes W, H and E from top and all its descendants; X and Y stay. Throws XmlError naming top
// when the subtree is nested deeper than kMaxChartDepth levels.
void ClearLayoutSizes(XmlNode top);
