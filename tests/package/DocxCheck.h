// What Word rejects in the document of a .docx package beyond its packaging.
#pragma once

#include <string>
#include <vector>

#include "OpcPackage.h"

// Appends to problems: a main part other than word/document.xml or of another content type,
// drawing object ids used twice, position offsets outside xsd:int, a page above 22 inches a side,
// path points outside their path's box, font sizes below 1 pt.
void CheckDocx(const OpcPackage& package, std::vector<std::string>& problems);
