// Chart export to an XML file: the chart settings, then a copy of one structure-XML subtree with
// every attribute it carries, layout included.
#pragma once

#include <string>

#include "SysRecords.h"
#include "XmlDoc.h"

// The export file of node, as bytes: "Root" with the eight settings attributes, holding a copy of
// node and everything below it. The window's document is not changed.
std::string ChartXML(XmlNode node, const TKxConfig& config);

// Writes the file atomically, then shows the success message; any error leaves no file behind.
void ExportChartToXML(XmlNode node, const std::string& fileName, TKxConfig config);
