// The .vsdx package of a drawing: its document, pages, the page with its shapes placed on it, and
// the stencil's masters, as Office Open XML parts. Numbers are written here, with up to 15
// significant digits and a full stop.
#pragma once

#include <string>
#include <vector>

#include "VisioModel.h"
#include "ZipPackage.h"

namespace visio {

// The package's parts in writing order.
std::vector<ZipPart> VsdxParts(const Drawing& drawing);

// The zipped package.
std::string BuildVsdxPackage(const Drawing& drawing);

}  // namespace visio
