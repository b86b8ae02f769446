// Large structure documents made by code, for tests and benchmarks of the chart engines. Every
// node is expanded.
#pragma once

#include <string>

#include "XmlDoc.h"

// A function whose body is one code node of the given number of lines.
XmlNode MakeLongFunction(pugi::xml_document& doc, int lines);
// A function whose body is one code node of text.
XmlNode MakeCodeFunction(pugi::xml_document& doc, const std::string& text);
// A function whose body is one code node of 120 lines around one line of about 2,000 characters.
XmlNode MakeCodeAroundALongLine(pugi::xml_document& doc);
// An if whose no branch holds the next if, count deep (an elseif chain).
XmlNode MakeElseIfChain(pugi::xml_document& doc, int count);
// Loops nested depth deep (for, while and do-while in turn) around one code node.
XmlNode MakeDeepNesting(pugi::xml_document& doc, int depth);
// A switch of the given number of case items, each one code node and a break.
XmlNode MakeBigSwitch(pugi::xml_document& doc, int cases);
// A function of about the given number of nodes: code runs, ifs, loops and switches in turn.
XmlNode MakeMixedFunction(pugi::xml_document& doc, int nodes);
// The number of nodes of the subtree of node, node included.
int CountNodes(XmlNode node);
