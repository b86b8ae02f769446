// The NS chart of a node as a Visio drawing.
#pragma once

#include <string>

#include "ExportLayout.h"
#include "ExportVisio.h"
#include "XmlDoc.h"

// Draws the START and END terminals and the NS chart that the node's last layout describes, saves
// the drawing as fileName and reports success. Throws (writing nothing) NoLayoutError when the
// node's chart was not laid out, ChartSizeError when its size cannot be drawn, and any error before
// the file is written.
void ExportNSChartToVisio(XmlNode node, const std::string& fileName, TKxConfig config);

// The node's figure and, when it is expanded, its children's, in drawing order.
void WriteNSNodeVisio(visio::Drawing& drawing, XmlNode node);

// The node's W, H and E as whole numbers. A node without W shows a message naming it and leaves
// whe as it was.
void GetNodeWHE(XmlNode node, NodeWHE& whe);
