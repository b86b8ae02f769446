/*
 * Derives, from a drawing's settings, the one character size that every text in a Visio drawing is
 * written with.
 */
#include "VisioModel.h"

#include <algorithm>

#include "ChartNumbers.h"

namespace visio {

int CharacterPoints(const TKxConfig& config) {
  return std::max(1, RoundHalfEven(double(config.FontSize) * config.Scale * 0.7));
}

}  // namespace visio
