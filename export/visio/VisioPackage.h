// The .vsdx package of a drawing: its document, pages, the page with its shapes, and the stencil's
// masters, as Office Open XML parts.
#pragma once

#include <string>
#include <vector>

#include "VisioModel.h"
#include "ZipPackage.h"

namespace visio {

// The package's parts in writing order.
std::vector<ZipPart> VsdxParts(const Page& page);

// The zipped package.
std::string BuildVsdxPackage(const Page& page);

}  // namespace visio
