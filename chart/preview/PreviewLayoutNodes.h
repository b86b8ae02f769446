// The sample tree as a node access of LayoutNodes.h: the layout lives in the records' float
// fields and is combined exactly as stored, the texts in Caption, the expanded state in the tree.
#pragma once

#include <stdexcept>
#include <string>

#include "CodeBox.h"
#include "LayoutNodes.h"
#include "PreviewTree.h"

struct PreviewLayoutNodes {
  using Node = TPreviewTree::Node*;

  bool CodeTextShown = false;  // whether code nodes show their statement text

  static float& Field(Node node, LayoutField field) {
    TPreviewNode& d = node->Data;
    switch (field) {
      case LayoutField::X: return d.X;
      case LayoutField::Y: return d.Y;
      case LayoutField::W: return d.W;
      case LayoutField::H: return d.H;
      case LayoutField::E: break;
    }
    return d.E;
  }

  int Kind(Node node) const { return node->Data.Mode; }
  int ChildCount(Node node) const { return TPreviewTree::ChildCount(node); }
  Node First(Node node) const { return TPreviewTree::FirstChild(node); }
  Node Next(Node node) const { return TPreviewTree::NextSibling(node); }
  Node Last(Node node) const { return TPreviewTree::LastChild(node); }
  bool Expanded(Node node) const { return node->Expanded; }
  bool WithoutSource(Node node) const { return node->Data.BegPos == -1; }
  bool ShowsCodeText(Node) const { return CodeTextShown; }
  CodeBoxSize MeasureCode(Node node, const ScaledSizes& sizes, const TextMeasurer& measurer) const {
    return MeasureCodeText(node->Data.Caption, sizes, measurer);
  }
  double Get(Node node, LayoutField field) const { return Field(node, field); }
  void Set(Node node, LayoutField field, double value) const { Field(node, field) = float(value); }
  void RequireChildren(Node node, int kind, int count) const {
    if (std::string fault = ChartChildrenFault(kind, count); !fault.empty())
      throw std::runtime_error("\"" + node->Data.Caption + "\": " + fault);
  }
  std::string NameText(Node node) const { return node->Data.Caption; }
  std::string CodeText(Node node) const { return node->Data.Caption; }
};
