// Reading an exported SVG file back for tests: one line per shape, without the attributes every
// shape carries alike.
#pragma once

#include <string>
#include <vector>

// Each child of the root "svg" as "name attr=value ... 'text'", in order, leaving out "xmlns",
// "fill", "stroke" and "stroke-width" (checked by StrokesAreUniform).
std::vector<std::string> ShapeLines(const std::string& svg);
// Whether every shape carries xmlns first and, where it strokes, no fill, black, 2 wide.
bool StrokesAreUniform(const std::string& svg);
