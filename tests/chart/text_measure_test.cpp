/*
 * Checks that the Qt text measurer gives a line the same size whether it is measured whole or by a
 * measurer created with argument 5. The cases cover tabs, surrogate pairs, fallback fonts and
 * combining marks. A second test checks that the width of a very long line grows linearly with its
 * repeated content.
 */
#include "TextMeasure.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

TEST(QtTextMeasurer, ALineMeasuredInPiecesMeasuresAsAWhole) {
  const struct {
    const char* Name;
    std::string Line;
  } cases[] = {
      {"code", "$cw = array(0=>250,1=>333,2=>500,3=>1000);"},
      {"tabs at every column", "a\tbb\tccc\t\td\t1234567\te"},
      {"surrogate pairs and fallback faces",
       "x\U0001D49C\U0001D49Cy\U0001F600z\U00020000\U00020000, '日本語' => 'ключ'"},
      {"combining marks", "e\u0301e\u0301e\u0301 = 'cafe\u0301', a\u0308o\u0308u\u0308"},
  };
  const std::unique_ptr<TextMeasurer> whole = MakeQtTextMeasurer();
  const std::unique_ptr<TextMeasurer> pieces = MakeQtTextMeasurer(5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // At size 100, any gap between piecewise and whole measurement is large enough to exceed the
    // 0.05 tolerance.
    whole->SetFont("", 100);
    pieces->SetFont("", 100);
    const TextSize expected = whole->Measure(c.Line), measured = pieces->Measure(c.Line);
    EXPECT_NEAR(measured.Width, expected.Width, 0.05);
    EXPECT_NEAR(measured.Height, expected.Height, 0.05);
  }
}

TEST(QtTextMeasurer, ALineOfAnyLengthIsAsWideAsItsPiecesTogether) {
  const std::string unit = "1234=>567,";
  const std::unique_ptr<TextMeasurer> measurer = MakeQtTextMeasurer();
  measurer->SetFont("", 12);
  // The advance is the width that a second copy of the unit adds. Thus n units should measure
  // unitWidth plus (n-1) advances; for 30,000 units, or 300,000 characters, the result must be
  // within one pixel.
  const double unitWidth = measurer->Measure(unit).Width;
  const double advance = measurer->Measure(unit + unit).Width - unitWidth;
  for (const int units : {10'000, 30'000}) {
    SCOPED_TRACE(std::to_string(units * unit.size()) + " characters");
    EXPECT_NEAR(measurer->Measure(Repeated(unit, units)).Width, unitWidth + (units - 1) * advance, 1.0);
  }
}

}  // namespace
