// The flowchart of a node as a Visio drawing.
#pragma once

#include <string>

#include "ExportVisio.h"
#include "XmlDoc.h"

// Draws the START and END terminals and the flowchart that the node's last layout describes, saves
// the drawing as fileName and reports success. Throws (writing nothing) NoLayoutError when the
// node's chart was not laid out, ChartSizeError when its size cannot be drawn, and any error before
// the file is written.
void ExportFlowChartToVisio(XmlNode node, const std::string& fileName, TKxConfig config);

// The node's figure and those of its shown descendants, in drawing order.
void WriteFlowNodeVisio(visio::Drawing& drawing, XmlNode node);
