// What Visio rejects in the drawing of a .vsdx package beyond its packaging.
#pragma once

#include <string>
#include <vector>

#include "OpcPackage.h"

// Appends to problems: document, pages and masters parts not where the relationships say or with
// other root elements, masters that do not resolve, shape ids used twice on a page, cells that
// are not numbers, negative shape sizes, and shapes (a group's members included) wholly off their
// page.
void CheckVsdx(const OpcPackage& package, std::vector<std::string>& problems);
