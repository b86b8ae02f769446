// The options dialog's NS chart preview: the NS chart of a sample-tree node, laid out by the NS
// rules on the records' float fields (never rounded) and drawn with the same figures.
#pragma once

#include <QImage>

#include "PreviewTree.h"
#include "SysRecords.h"

// Lays out the subtree of top at the settings' scale (every node measured, level by level; the
// descendants of collapsed nodes then reset to -1.0) and replaces image by the drawn chart, painted
// at ratio device pixels to a logical one. Code nodes show as boxes with their kind caption, whatever
// the settings say.
void DrawPreviewNSChart(TPreviewTree::Node* top, QImage& image, TKxConfig config, double ratio = 1);
