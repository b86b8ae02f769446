// The rows of a chart image one painting covers, for the chart walks to skip the subtrees that
// cannot reach them.
#pragma once

#include <QRect>

#include <unordered_map>

#include "XmlDoc.h"

// The rows that each node of a laid-out chart and the nodes below it cover (Y to Y + H), give or
// take a pen's width and its antialiasing. A shrunk flowchart's children can run past their
// parent's rows, so a parent's own rows do not bound its subtree's.
class ChartRowIndex {
 public:
  explicit ChartRowIndex(XmlNode top);
  // Whether anything of the subtree of node may be painted on the rows from top up to bottom.
  bool Reach(XmlNode node, double top, double bottom) const;

 private:
  struct Span {
    double top, bottom;
  };
  Span Index(XmlNode node);
  std::unordered_map<const void*, Span> spans_;
};

// The rows a walk paints, with the index that tells which subtrees reach them.
struct ChartRows {
  double Top = 0, Bottom = 0;
  const ChartRowIndex* Index = nullptr;  // none: every row

  // The rows of an image area, told apart by index; without one, every row.
  static ChartRows Of(const QRect& area, const ChartRowIndex* index) {
    return {double(area.top()), double(area.bottom() + 1), index};
  }
  bool Reach(XmlNode node) const { return !Index || Index->Reach(node, Top, Bottom); }
};
