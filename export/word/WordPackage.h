// The .docx package of a Word drawing: one paragraph anchoring the drawing's shapes as one DrawingML
// group (wpg), placed on the page at their own coordinates, on a page large enough to hold them
// and at most 22 inches a side, margins included. A larger drawing is written scaled down
// uniformly: positions, sizes, margins and font sizes (not below 1 pt); arrowheads keep their size.
#pragma once

#include <vector>

#include "WordDrawing.h"
#include "ZipPackage.h"

namespace word {

// The largest page side Word accepts, in points.
inline constexpr double kMaxPageSide = 22 * 72;

// The package's parts in order: content types, package relationships, the document. Throws
// ExportError for a shape Word cannot take (a negative size, a number that is not finite).
std::vector<ZipPart> BuildWordPackageParts(const WordDrawing& drawing);

// The factor every length of the drawing is written at: 1 when the page holds the drawing at its
// size, otherwise the largest that keeps the page within kMaxPageSide.
double WordPageScale(const WordDrawing& drawing);

// Points in EMU (12,700 to the point), halves to even.
long long PointsToEmu(double points);

}  // namespace word
