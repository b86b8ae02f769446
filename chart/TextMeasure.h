// Measuring chart text, behind an interface so that layout can run with fixed metrics in tests
// and with real fonts in the program.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "LinePieces.h"

struct TextSize {
  double Width = 0;
  double Height = 0;
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Selects the measuring font: a face (an installed sans face stands in for a missing one) and
  // an em size in pixels.
  virtual void SetFont(const std::string& face, double pixelSize) = 0;
  // The ink bounds of text in that font; each line break adds a line below.
  virtual TextSize Measure(std::string_view text) const = 0;
};

// Real fonts through Qt's font metrics; needs a QGuiApplication. Lines longer than pieceCharacters
// are measured in pieces.
std::unique_ptr<TextMeasurer> MakeQtTextMeasurer(qsizetype pieceCharacters = kLinePieceCharacters);

// Metrics for tests: each character is charWidth × pixel size wide, each line lineHeight × pixel
// size high; a text of n lines is n lines high, an empty text 0 × 0.
class FixedTextMeasurer : public TextMeasurer {
 public:
  explicit FixedTextMeasurer(double charWidth = 0.5, double lineHeight = 1.0)
      : charWidth_(charWidth), lineHeight_(lineHeight) {}
  void SetFont(const std::string&, double pixelSize) override { pixelSize_ = pixelSize; }
  TextSize Measure(std::string_view text) const override;

 private:
  double charWidth_, lineHeight_, pixelSize_ = 0;
};

// Splits text into lines at CR, LF and CR LF; a break at the very end adds no empty line.
std::vector<std::string> SplitTextLines(std::string_view text);
