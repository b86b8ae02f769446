#include "ChartFont.h"

#include <gtest/gtest.h>

#include <QFontDatabase>

#include "TextMeasure.h"

TEST(ChartFont, MissingFacesFallBackToAnInstalledSansFace) {
  QString sans = ChartFontFamily("Small Fonts");
  EXPECT_TRUE(QFontDatabase::hasFamily(sans)) << sans.toStdString();
  EXPECT_EQ(ChartFontFamily(""), sans);
  EXPECT_EQ(ChartFontFamily("DejaVu Serif"), "DejaVu Serif");
}

TEST(ChartFont, PixelSizeIsFontSizeTimesScaleWithinBounds) {
  TKxConfig config;
  config.FontSize = 9;
  struct Case {
    float Scale;
    double Pixels;
  } cases[] = {{1.0f, 9}, {1.25f, 11.25}, {0.05f, 1}, {0, 1}, {-1, 1}, {1e6f, 4096}, {NAN, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Scale);
    config.Scale = c.Scale;
    EXPECT_DOUBLE_EQ(ChartFontPixelSize(config), c.Pixels);
  }
}

TEST(QtTextMeasurer, MeasuresInkAtFractionalSizes) {
  auto measurer = MakeQtTextMeasurer();
  measurer->SetFont("Small Fonts", 9);
  TextSize nine = measurer->Measure("Hello World");
  measurer->SetFont("Small Fonts", 11.25);
  TextSize larger = measurer->Measure("Hello World");
  // Ink grows with the em size, not in whole-pixel steps.
  EXPECT_NEAR(larger.Width / nine.Width, 1.25, 0.01);
  EXPECT_NEAR(larger.Height / nine.Height, 1.25, 0.02);

  measurer->SetFont("DejaVu Sans", 100);
  TextSize x = measurer->Measure("x"), tall = measurer->Measure("X");
  EXPECT_GT(tall.Height, x.Height);  // the ink, not the line height
  EXPECT_LT(x.Height, 70);
  EXPECT_EQ(measurer->Measure("   ").Width, 0);
  // Blanks between inked glyphs count; blanks at the ends do not.
  EXPECT_GT(measurer->Measure("A   A").Width, measurer->Measure("AA").Width);
  EXPECT_NEAR(measurer->Measure("  AA  ").Width, measurer->Measure("AA").Width, 0.01);
  // A line break starts a line one line spacing lower; CR, LF and CR LF alike.
  TextSize one = measurer->Measure("AA");
  TextSize three = measurer->Measure("AA\r\rAA");
  EXPECT_NEAR(three.Height, measurer->Measure("AA\n\nAA").Height, 0.01);
  EXPECT_NEAR(three.Height, measurer->Measure("AA\r\n\r\nAA").Height, 0.01);
  EXPECT_GT(three.Height, 2 * 100 + one.Height);
  EXPECT_EQ(three.Width, one.Width);
}
