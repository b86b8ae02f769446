// The options dialog's flowchart preview: the flowchart of a sample-tree node, laid out by the
// flowchart rules on the records' float fields (never rounded) and drawn with the same figures.
#pragma once

#include <QImage>

#include "PreviewTree.h"
#include "SysRecords.h"
#include "TextMeasure.h"

// Lays out the subtree of top (every node measured, level by level; the descendants of collapsed
// nodes then reset to -1.0), shrinking the scale until the image fits MaxWidth × MaxHeight, and
// replaces image by the drawn chart, painted at ratio device pixels to a logical one. Code nodes show
// their Caption, rewritten trimmed, when GlobalConfig.ShowDetailCode says so. A node that cannot be
// measured is reported as "Error when calc W,H,E at [I=level,J=step]" and the chart is drawn from the
// fields as they are.
void DrawPreviewFlowChart(TPreviewTree::Node* top, QImage& image, TKxConfig config, TextMeasurer& measurer,
                          double ratio = 1);
// The same, measuring with the real fonts.
void DrawPreviewFlowChart(TPreviewTree::Node* top, QImage& image, TKxConfig config, double ratio = 1);
