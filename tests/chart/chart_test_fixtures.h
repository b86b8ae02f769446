// Small helpers for chart tests: settings at their start-up values and documents written inline.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>

#include <string>
#include <string_view>
#include <vector>

#include "PreviewTree.h"
#include "SysRecords.h"
#include "XmlDoc.h"

// The settings' start-up values (BaseWidth 60, BaseHeight 20, SpaceVert 20, SpaceHorz 10,
// FontSize 9, Scale 1, dark red lines, black text, detail code shown) with an installed face.
TKxConfig StartupChartConfig();

// Parses xml into doc; every element without Expanded gets "True" unless keepExpanded.
// Returns the document element.
XmlNode ParseChartXml(pugi::xml_document& doc, std::string_view xml, bool keepExpanded = false);

// The node at a path of child indexes such as "0/1" ("" is node itself).
XmlNode NodeAtPath(XmlNode node, std::string_view path);

// Every attribute of the subtree, a line per node with its attributes sorted by name (a redraw
// may set X and Y before W, H and E).
std::string AttributeDump(XmlNode node);

// The layout of every node of a sample-tree subtree in pre-order, a line per node: its caption,
// then X Y W H E.
std::vector<std::string> PreviewLayoutLines(TPreviewTree::Node* top);

// Whether the count pixels from first on, step apart, are exactly line, and the pixels just before
// and after them white: a line across step that shows in exactly its colour.
::testing::AssertionResult SolidLineAcross(const QImage& image, const QColor& line, QPoint first, int count,
                                           QPoint step);
// Whether the chart line of penWidth through the logical point at, horizontal or vertical, is a
// SolidLineAcross of the device pixels PixelGrid.h gives it at the image's device pixel ratio.
::testing::AssertionResult SolidChartLine(const QImage& image, const QColor& line, QPointF at, bool horizontal,
                                          double penWidth);
