/*
 * Rewrites a code box's text into its stored form first and measures only that form, so the width
 * comes from the widest padded line and the height from the very text that will be shown.
 */
#include "CodeBox.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string TrimControl(const std::string& line) {
  size_t begin = 0, end = line.size();
  while (begin < end && (unsigned char)line[begin] <= 32) ++begin;
  while (end > begin && (unsigned char)line[end - 1] <= 32) --end;
  return line.substr(begin, end - begin);
}

}  // namespace

CodeBoxSize MeasureCodeText(std::string& text, const ScaledSizes& sizes, const TextMeasurer& measurer) {
  std::vector<std::string> lines = SplitTextLines(text);
  for (std::string& line : lines) line = TrimControl(line);
  // Dropping every trailing empty line, not just the last, keeps the rewrite a fixed point.
  while (!lines.empty() && lines.back().empty()) lines.pop_back();

  double width = 2.0 * sizes.BW;
  // The lines were split off before text is cleared, so the rebuild reads nothing from the old
  // text; an empty text leaves the width at 2 × BW.
  text.clear();
  for (const std::string& line : lines) {
    width = std::max(width, measurer.Measure(line + "A   A").Width);
    text += line;
    text += "\r\n";
  }
  double height = std::max<double>(sizes.BH, measurer.Measure(text + "\rAA\rAA").Height) + sizes.SV;
  return {width, height};
}
