// Reading a drawing back from its package: the parts of a .vsdx and a line per shape of its page.
#pragma once

#include <string>
#include <vector>

#include "../ZipReader.h"
#include "VisioModel.h"

// A line per top-level shape of a page part, in z-order: its kind ("rect", "line", a master's
// name, "group[n]" with its member count), its box in inches as width x height at its lower left
// corner, the hidden line or fill, its character size, its text, and down to depth levels a group's
// members in braces (in the group's coordinates). Numbers are rounded to 1e-6.
// Examples: Start/End 0.6x0.2 at 0.4,8 6 pt "START"   group[1] 0x0.2 at 0.7,7.8 {line 0x0.2 at 0,0}
std::vector<std::string> PageShapeList(const std::string& pageXml, int depth = 0);
std::vector<std::string> PageShapeList(const visio::Drawing& drawing, int depth = 0);
