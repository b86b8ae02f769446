// Drawing a laid-out flowchart: the figure of every shown node, from its layout attributes.
#pragma once

#include <QImage>

#include "ChartLayoutResult.h"
#include "ChartRows.h"
#include "FlowShapes.h"
#include "SysRecords.h"
#include "XmlDoc.h"

// Draws the node's figure and, when it is expanded, its children's, leaving out the nodes that
// cannot reach rows. Throws XmlError naming a node that lacks an attribute its figure needs.
void DrawFlowNode(XmlNode node, FlowTarget& target, const ChartRows& rows = {});

// Paints the part within area of the chart of the laid-out top node onto image (white, of the
// layout's size): the START terminal above it, the END terminal below it, and its figure; index,
// when given, skips the subtrees that cannot reach area.
void PaintFlowChart(XmlNode top, QImage& image, const TKxConfig& config, const ChartLayoutResult& layout,
                    const QRect& area, const ChartRowIndex* index = nullptr);
