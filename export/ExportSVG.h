// Chart exports to SVG files: the flowchart or the NS chart of a structure-XML node, drawn from the
// layout attributes its last drawing left in the XML.
#pragma once

#include <string>

#include "SysRecords.h"
#include "XmlDoc.h"

// The SVG file of node's flowchart, as bytes. Throws NoLayoutError when a node it draws has no
// layout, ChartSizeError when the chart's size cannot be drawn, XmlError when the structure is
// malformed.
std::string FlowChartSVG(XmlNode node, const TKxConfig& config);
// The SVG file of node's NS chart, as bytes; errors as FlowChartSVG.
std::string NSChartSVG(XmlNode node, const TKxConfig& config);

// Write the file atomically and then show the success message; any error leaves no file behind.
void ExportFlowChartToSVG(XmlNode node, const std::string& fileName, TKxConfig config);
void ExportNSChartToSVG(XmlNode node, const std::string& fileName, TKxConfig config);
