// The parts of the .docx package of a Word document: one paragraph holding the document's shapes
// as DrawingML (a group as one wpg group), each placed on the page at its own coordinates, on a
// page large enough to hold them.
#pragma once

#include <vector>

#include "ZipPackage.h"

namespace word {

class WordDocument;

// The package's parts in order: content types, package relationships, the document.
std::vector<ZipPart> BuildWordPackageParts(const WordDocument& document);

// Points in EMU (12,700 to the point), halves to even.
long long PointsToEmu(double points);

}  // namespace word
