/*
 * Rounds, formats and reads the numbers that chart layouts store as XML attributes; the text is
 * written without regard to locale.
 */
#include "ChartNumbers.h"

#include <charconv>
#include <climits>
#include <cmath>

int RoundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  // nearbyint uses the current rounding mode, which is half to even by default; clamping before
  // the cast keeps huge values from overflowing int.
  double rounded = std::nearbyint(value);
  if (rounded >= double(INT_MAX)) return INT_MAX;
  if (rounded <= double(INT_MIN)) return INT_MIN;
  return int(rounded);
}

std::string FormatLayoutNumber(double value) {
  // Whole values under 1e15 are printed through long long, so 120.0 becomes "120" and -0.0 becomes
  // "0".
  if (value == std::trunc(value) && std::fabs(value) < 1e15) return std::to_string((long long)value);
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

void SetLayoutNumber(XmlNode node, const char* name, double value) { SetAttr(node, name, FormatLayoutNumber(value)); }

double LayoutReal(XmlNode node, const char* name) { return AttrReal(node, name); }

int LayoutInt(XmlNode node, const char* name) { return RoundHalfEven(AttrReal(node, name)); }
