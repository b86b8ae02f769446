/*
 * Checks the number helpers used for chart layouts: rounding halves to even with clamping, writing
 * numbers with a full stop whatever the process locale, and reading written layout attributes back
 * as whole numbers.
 */
#include "ChartNumbers.h"

#include <gtest/gtest.h>

#include <clocale>

TEST(ChartNumbers, RoundsHalvesToEven) {
  EXPECT_EQ(RoundHalfEven(12.5), 12);
  EXPECT_EQ(RoundHalfEven(13.5), 14);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  // 1e300 is far beyond int's range, and the expected result is INT_MAX.
  EXPECT_EQ(RoundHalfEven(1e300), INT_MAX);
}

TEST(ChartNumbers, WritesWholeAndRealValuesWithAFullStopInAnyLocale) {
  // A German locale writes decimals with a comma, so matching texts show the formatting ignores
  // the process locale.
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  struct Case {
    double Value;
    const char* Text;
  } cases[] = {{120, "120"}, {-1, "-1"}, {58.59375, "58.59375"}, {162.5, "162.5"}, {0.1 + 0.2, "0.3"}, {0, "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(FormatLayoutNumber(c.Value), c.Text);
  }
  std::setlocale(LC_ALL, "C");
}

TEST(ChartNumbers, ReadsBackAsWholeNumbers) {
  pugi::xml_document doc;
  XmlNode node = doc.append_child("RT_Code");
  // 12.5 and 13.5 are stored as given, and reading them back rounds half to even, giving 12 and
  // 14; a missing attribute, X below, throws XmlError.
  SetLayoutNumber(node, "W", 12.5);
  SetLayoutNumber(node, "H", 13.5);
  EXPECT_EQ(LayoutInt(node, "W"), 12);
  EXPECT_EQ(LayoutInt(node, "H"), 14);
  EXPECT_THROW(LayoutInt(node, "X"), XmlError);
}
