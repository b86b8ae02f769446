// Painting a laid-out flowchart: the figure of every shown node, from its layout attributes.
#pragma once

#include <QImage>
#include <QPoint>

#include "ChartArea.h"
#include "ChartLayoutResult.h"
#include "ChartTextLayouts.h"
#include "FlowTarget.h"
#include "SysRecords.h"
#include "XmlDoc.h"

// Draws the node's figure and, when it is expanded, its children's, leaving out the nodes that
// cannot reach rows. Throws XmlError naming a node that lacks an attribute its figure needs.
void DrawFlowNode(XmlNode node, FlowTarget& target, const ChartArea& area = {});

// Paints the part of the chart of the laid-out top node that falls on canvas, whose top-left pixel
// is the chart's device pixel at origin (CanvasArea), its text laid out in textLayouts: the START
// terminal above it, the END terminal below it, and its figure; index, when given, skips the
// subtrees that cannot reach it.
void PaintFlowChart(XmlNode top, QImage& canvas, QPoint origin, const TKxConfig& config,
                    const ChartLayoutResult& layout, ChartTextLayouts& textLayouts,
                    const ChartAreaIndex* index = nullptr);
