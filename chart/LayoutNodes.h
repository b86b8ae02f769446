// The node access both chart kinds' layout and drawing rules run on, so that one set of rules
// serves the structure XML of the document windows and the sample tree of the options dialog.
// An access type offers, for its Node handle (null-testable):
//   Kind, ChildCount, First, Next, Last     the node kind and the children in order
//   Expanded, WithoutSource                 the node's expanded state; BegPos -1 (an empty branch)
//   ShowsCodeText                           whether a code node shows its statement text
//   MeasureCode                             the code box of a code node, its text rewritten trimmed
//   Get, Set                                a layout value (X, Y, W, H, E) as stored
//   RequireChildren                         refuses a composite that cannot be laid out
//   NameText, CodeText                      the texts the figures show
#pragma once

#include <cmath>
#include <string>

#include "ChartNodes.h"
#include "ChartNumbers.h"
#include "CodeBox.h"
#include "ScaledSizes.h"
#include "XmlDoc.h"

enum class LayoutField { X, Y, W, H, E };

// Structure-XML nodes: the layout lives in the attributes X, Y, W, H and E as text.
struct XmlLayoutNodes {
  using Node = XmlNode;

  static const char* Attribute(LayoutField field) {
    static const char* const names[] = {"X", "Y", "W", "H", "E"};
    return names[int(field)];
  }

  int Kind(Node node) const { return ChartNodeKind(node); }
  int ChildCount(Node node) const { return ::ChildCount(node); }
  Node First(Node node) const { return FirstElement(node); }
  Node Next(Node node) const { return NextElement(node); }
  Node Last(Node node) const { return LastElement(node); }
  bool Expanded(Node node) const { return ChartNodeExpanded(node); }
  bool WithoutSource(Node node) const { return AttrInt(node, "BegPos") == -1; }
  bool ShowsCodeText(Node node) const { return ShowsDetailText(node); }
  CodeBoxSize MeasureCode(Node node, const ScaledSizes& sizes, const TextMeasurer& measurer) const {
    const std::string stored = AttrText(node, "Text");
    std::string text = stored;
    const CodeBoxSize size = MeasureCodeText(text, sizes, measurer);
    if (text != stored) SetAttr(node, "Text", text);  // rewritten once: later passes find it trimmed
    return {double(RoundHalfEven(size.W)), double(RoundHalfEven(size.H))};
  }
  double Get(Node node, LayoutField field) const { return LayoutReal(node, Attribute(field)); }
  void Set(Node node, LayoutField field, double value) const { SetLayoutNumber(node, Attribute(field), value); }
  void RequireChildren(Node node, int kind, int count) const { RequireChartChildren(node, kind, count); }
  std::string NameText(Node node) const { return AttrText(node, "Name"); }
  std::string CodeText(Node node) const { return AttrText(node, "Text"); }
};
