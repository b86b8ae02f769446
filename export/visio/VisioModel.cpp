#include "VisioModel.h"

#include "ChartNumbers.h"

namespace visio {

int CharacterPoints(const TKxConfig& config) {
  return RoundHalfEven(double(config.FontSize) * config.Scale * 0.7);
}

}  // namespace visio
