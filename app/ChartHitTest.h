// Finding the node under a point of a drawn chart, and the frame that outlines a node, from the
// layout attributes and the sizes the last drawing really used.
#pragma once

#include <QRect>

#include <optional>
#include <vector>

#include "ChartLayoutResult.h"
#include "XmlDoc.h"

// A rectangle in chart pixels from (Left, Top) up to, not including, (Right, Bottom), as a toolkit
// rectangle; Left -1 means no rectangle.
struct ChartFrame {
  int Left = -1, Top = -1, Right = -1, Bottom = -1;
  bool Exists() const { return Left != -1; }
  // The pixels from (Left, Top) up to, not including, (Right, Bottom); empty when there is none.
  QRect Area() const { return Exists() ? QRect(QPoint(Left, Top), QPoint(Right - 1, Bottom - 1)) : QRect(); }
};

// The deepest shown node under (x, y), as the child-index path from top (empty: top itself), or
// nothing. A collapsed or childless node answers for its whole box; top answers only so. Throws
// XmlError when a child that is looked at lacks its layout.
std::optional<std::vector<int>> NodeAtChartPoint(XmlNode top, bool flowChart, const ChartLayoutResult& layout, int x,
                                                 int y);

// The selection frame of a node: for a flowchart its box widened by half a gap on each side and
// raised by half a gap; for an NS chart its rectangle, from the pixels of its left and top lines up
// to those of its right and bottom lines.
ChartFrame SelectionFrame(XmlNode node, bool flowChart, const ChartLayoutResult& layout);
