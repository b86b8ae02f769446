// Chart text drawn from layouts kept per box gives, part by part, the pixels of QPainter::drawText
// drawing the whole text into the same part.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "ChartFont.h"
#include "ChartImage.h"
#include "ChartText.h"
#include "ChartTextLayouts.h"
#include "LinePieces.h"
#include "TextMeasure.h"

namespace {

// The side of each square image part; half of it is also the margin added round the text rectangle
// when the parts are laid out.
constexpr int kPart = 256;

QString Repeated(const char* text, int times) { return QString::fromUtf8(text).repeated(times); }

// What a chart's text drawing did before layouts were kept: drawText on the whole text.
void DrawWholeText(QPainter& painter, const ChartFont& font, const QRectF& rect, Qt::Alignment alignment,
                   const QString& text) {
  // save and restore bracket the painter changes made here, at least the font, so each call leaves
  // the painter as it found it.
  painter.save();
  const QRectF box = EnterChartTextBox(painter, font, rect);
  painter.setFont(font.Reference);
  // TextWordWrap is added to the caller's alignment, so the whole-text drawing wraps long lines
  // within the box.
  painter.drawText(box, int(alignment) | Qt::TextWordWrap, text);
  painter.restore();
}

// The part shows the chart from origin onward: translating by -origin makes a part at (256, 0)
// hold chart x 256 to 511. Antialiasing is on, so every edge pixel has to match too.
template <typename Draw>
QImage PaintPart(QPoint origin, Draw draw) {
  QImage part = MakeChartImage({kPart, kPart});
  QPainter painter(&part);
  painter.translate(-origin);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  draw(painter);
  return part;
}

// One ChartTextLayouts per case serves every part in turn, so later parts draw from layouts kept
// while drawing earlier ones, and each part must equal drawText on the whole text.
TEST(ChartText, EachPartDrawnFromAKeptLayoutHasThePixelsOfDrawingTheWholeText) {
  const struct {
    const char* Name;
    QString Text;
    Qt::Alignment Alignment;
    double PixelSize;
    QRectF Rect;
  } cases[] = {
      {"code lines, left",
       Repeated("if ($a == 1) {\n    $x = $values[12] * 2;\n}\n", 40),
       Qt::AlignLeft | Qt::AlignVCenter,
       12,
       {3.5, 2.25, 400, 2100}},
      {"code lines at a fractional scale",
       Repeated("$total += $values[7] * 2;\n", 60),
       Qt::AlignLeft | Qt::AlignVCenter,
       12 * 0.557,
       {0.4, 0.7, 180, 800}},
      {"wrapped words, centred", Repeated("plain words that wrap ", 80), Qt::AlignCenter, 12, {10, 10, 300, 700}},
      {"fallback faces, tabs and CR", Repeated("$s = '日本語\tтекст';\r\n", 30), Qt::AlignCenter, 13, {1, 1, 330, 600}},
      {"large glyphs drawn as outlines", Repeated("$y = 1;\n", 8), Qt::AlignCenter, 90, {5, 5, 600, 900}},
      {"a long line",
       Repeated("0x12,0xab,'ключ'=>'日本',", 150),
       Qt::AlignLeft | Qt::AlignVCenter,
       12,
       {2.5, 300.25, 30000, 40}},
      {"a long line centred among short ones",
       "<?php\n" + Repeated("0x55, ", 1000) + "\n?>",
       Qt::AlignCenter,
       11,
       {0.75, 0.5, 30000, 90}},
      {"a long line with right-to-left text",
       Repeated("$s = 'שלום עולם مرحبا', ", 60),
       Qt::AlignLeft | Qt::AlignVCenter,
       12,
       {1.5, 3.5, 12000, 40}},
      {"lines beyond the box", Repeated("$x = 1;\n", 100), Qt::AlignLeft | Qt::AlignVCenter, 12, {0, 0, 200, 300}},
      {"length variants",
       QString("a text too long for the box") + QChar(0x9C) + "short",
       Qt::AlignCenter,
       12,
       {0, 0, 90, 30}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const ChartFont font("", c.PixelSize);
    ChartTextLayouts layouts;
    // For rect {10, 10, 300, 700}, the aligned rect grown by 128 on each side runs from -118 to
    // 437 across and from -118 to 837 down. Since the loops stop at right() and bottom(), this
    // gives 3 columns of parts by 4 rows.
    const QRect covered = c.Rect.toAlignedRect().adjusted(-kPart / 2, -kPart / 2, kPart / 2, kPart / 2);
    int differing = 0, parts = 0;
    for (int y = covered.top(); y < covered.bottom(); y += kPart)
      for (int x = covered.left(); x < covered.right(); x += kPart) {
        const QPoint origin(x, y);
        const QImage whole =
            PaintPart(origin, [&](QPainter& p) { DrawWholeText(p, font, c.Rect, c.Alignment, c.Text); });
        const QImage kept =
            PaintPart(origin, [&](QPainter& p) { DrawChartText(p, font, c.Rect, c.Alignment, c.Text, layouts); });
        // Differing parts are counted rather than failing one by one, so a single failure reports
        // how many of the parts differ.
        differing += whole != kept;
        ++parts;
      }
    EXPECT_EQ(differing, 0) << "of " << parts << " parts";
  }
}

// Expects a line too long to lay out whole to leave the lines around it where a short line would
// leave them.
TEST(ChartText, ALineTooLongToLayOutWholeKeepsTheLinesAroundItInPlace) {
  // A long line of blanks has no ink: the text draws as the same text with a short blank line.
  const QString blanks = QString(2 * kLinePieceCharacters + 5, u' ');
  const struct {
    const char* Name;
    QString Text;
    Qt::Alignment Alignment;
  } cases[] = {
      {"between short lines", "$a = 1;\n" + blanks + "\n$b = 'ключ';\n$c = 3;", Qt::AlignLeft | Qt::AlignVCenter},
      {"first, centred", blanks + "\n$b = 2;\n\n$c = 3;", Qt::AlignCenter},
      {"last, before an empty line", "$a = 1;\n$b = 2;\n" + blanks + "\n", Qt::AlignLeft | Qt::AlignVCenter},
      {"two in a row", "$a = 1;\n" + blanks + "\n" + blanks + "\n$b = 2;", Qt::AlignLeft | Qt::AlignVCenter},
  };
  const ChartFont font("", 12);
  const QRectF rect(0.5, 0.25, 200, 200);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    QString shortText = c.Text;
    // Every run of exactly the blank line becomes a single space, so "two in a row" turns into two
    // one-space lines.
    shortText.replace(blanks, " ");
    // The same layouts object serves both drawings of a case.
    ChartTextLayouts layouts;
    const QImage expected =
        PaintPart({0, 0}, [&](QPainter& p) { DrawChartText(p, font, rect, c.Alignment, shortText, layouts); });
    const QImage drawn =
        PaintPart({0, 0}, [&](QPainter& p) { DrawChartText(p, font, rect, c.Alignment, c.Text, layouts); });
    EXPECT_TRUE(drawn == expected);
  }
}

// Many code lines: in the chart font, with taller fallback faces, right to left, empty, and one
// long enough to be drawn glyph by glyph.
QString ManyLines() {
  QString text;
  // Each of the 100 rounds adds four lines, one of them empty; arg fills every %1 with i. The text
  // then ends with a single line of 100 "0x55, " pieces and a last short line.
  for (int i = 0; i < 100; ++i) text += QString("$v%1 = 'ключ';\n'日本語' => %1,\n\n$s = 'שלום %1';\n").arg(i);
  return text + Repeated("0x55, ", 100) + "0\n$end = 1;";
}

// Draws the parts with one empty layouts set, then measures the text with a Qt measurer, then
// draws the same parts with a second empty set, and expects the two sets of images to match pixel
// for pixel.
TEST(ChartText, DrawsTheSameWhetherTheMeasuringOrTheDrawingLaidTheLinesOut) {
  // The pieces are 10, 14 and 7 characters long, so the line holds 15000 + 16800 + 10500 = 42300
  // characters, drawn in a box 200000 wide.
  const QString longLine =
      Repeated("0x12,0xab,", 1500) + Repeated("'日本語'=>'ключ',", 1200) + Repeated("7=>250,", 1500);
  const struct {
    const char* Name;
    QString Text;
    Qt::Alignment Alignment;
    QRectF Rect;
    std::vector<QPoint> Parts;
  } cases[] = {
      {"a long line, left",
       "$left = " + longLine,
       Qt::AlignLeft | Qt::AlignVCenter,
       {1.5, 0.25, 200'000, 60},
       {{0, 0}, {60'000, 0}, {120'000, 0}}},
      {"a long line, centred",
       "$centred = " + longLine,
       Qt::AlignCenter,
       {1.5, 0.25, 200'000, 60},
       {{0, 0}, {60'000, 0}, {120'000, 0}}},
      {"many lines, left",
       "$left = 1;\n" + ManyLines(),
       Qt::AlignLeft | Qt::AlignVCenter,
       {2.5, 0.75, 6000, 6000},
       {{0, 0}, {0, 3000}, {0, 5800}}},
      {"many lines, centred",
       "$centred = 1;\n" + ManyLines(),
       Qt::AlignCenter,
       {0.5, 1.5, 6000, 6000},
       {{2900, 0}, {2900, 3000}, {2900, 5800}}},
  };
  const ChartFont font("", 12);
  const std::unique_ptr<TextMeasurer> measurer = MakeQtTextMeasurer();
  // The measurer gets the same face and pixel size as the ChartFont above.
  measurer->SetFont("", 12);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    ChartTextLayouts laidOutByDrawing, placedFromMeasures;
    std::vector<QImage> drawn;
    for (const QPoint part : c.Parts) {
      drawn.push_back(
          PaintPart(part, [&](QPainter& p) { DrawChartText(p, font, c.Rect, c.Alignment, c.Text, laidOutByDrawing); }));
      // Each part must show some ink, so the comparison below cannot pass merely because both
      // images are blank.
      EXPECT_TRUE(drawn.back() != MakeChartImage({kPart, kPart}));
    }
    // Measure takes the text as a UTF-8 std::string.
    measurer->Measure(c.Text.toStdString());
    for (size_t i = 0; i < c.Parts.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(PaintPart(c.Parts[i], [&](QPainter& p) {
                    DrawChartText(p, font, c.Rect, c.Alignment, c.Text, placedFromMeasures);
                  }) == drawn[i]);
    }
  }
}

}  // namespace
