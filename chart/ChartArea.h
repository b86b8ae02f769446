// The part of a chart one painting covers, for the chart walks to skip the subtrees that cannot
// reach it.
#pragma once

#include <QRect>
#include <QRectF>

#include <unordered_map>

#include "XmlDoc.h"

// The area that each node of a laid-out chart and the nodes below it cover, give or take reach (a
// pen's width and its antialiasing, an arrowhead on an edge): Y to Y + H, and X - axis - E to
// X - axis + W, where axis is how far the left edge of a node's own figure lies left of its X (BW
// for a flowchart, 0 for an NS chart).
// A shrunk flowchart's children can run past their parent, so a parent's own area does not bound
// its subtree's.
class ChartAreaIndex {
 public:
  ChartAreaIndex(XmlNode top, double axis, double reach);
  // Whether anything of the subtree of node may be painted within area.
  bool Reach(XmlNode node, const QRectF& area) const;

 private:
  QRectF Index(XmlNode node);
  double axis_, reach_;
  std::unordered_map<const void*, QRectF> spans_;
};

// The area a walk paints, with the index that tells which subtrees reach it.
struct ChartArea {
  QRectF Area;
  const ChartAreaIndex* Index = nullptr;  // none: everything

  // The pixels of an image area, told apart by index; without one, everything.
  static ChartArea Of(const QRect& area, const ChartAreaIndex* index) { return {QRectF(area), index}; }
  bool Reach(XmlNode node) const { return !Index || Index->Reach(node, Area); }
};
