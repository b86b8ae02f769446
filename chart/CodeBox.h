// The code box shared by both chart engines: a code node shown with its statement text.
#pragma once

#include "ScaledSizes.h"
#include "TextMeasure.h"
#include "XmlDoc.h"

struct CodeBoxSize {
  int W = 0;
  int H = 0;
};

// Trims every line of the node's Text (codes up to 32 at both ends), drops the empty lines at its
// end and rewrites Text as the remaining lines, each followed by CR LF, so that a second layout
// finds the same text. The box is at least 2 × BW wide and every line fits with the padding
// "A   A"; it is as high as the text with two lines "AA" below it (at least BH), plus SV. Both
// are rounded, halves to even.
CodeBoxSize MeasureCodeBox(XmlNode node, const ScaledSizes& sizes, const TextMeasurer& measurer);
