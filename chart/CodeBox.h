// The code box shared by both chart engines: a code node shown with its statement text.
#pragma once

#include <string>

#include "ScaledSizes.h"
#include "TextMeasure.h"

struct CodeBoxSize {
  double W = 0;
  double H = 0;
};

// Trims every line of text (codes up to 32 at both ends), drops the empty lines at its end and
// rewrites text as the remaining lines, each followed by CR LF, so that a second layout finds the
// same text. The box is at least 2 × BW wide and every line fits with the padding "A   A"; it is
// as high as the text with two lines "AA" below it (at least BH), plus SV. Not rounded.
CodeBoxSize MeasureCodeText(std::string& text, const ScaledSizes& sizes, const TextMeasurer& measurer);
