#include "TextMeasure.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "ChartFont.h"
#include "LineMetrics.h"

std::vector<std::string> SplitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

TextSize FixedTextMeasurer::Measure(std::string_view text) const {
  std::vector<std::string> lines = SplitTextLines(text);
  if (!text.empty() && (text.back() == '\r' || text.back() == '\n')) lines.emplace_back();
  size_t widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, line.size());
  return {double(widest) * charWidth_ * pixelSize_, double(lines.size()) * lineHeight_ * pixelSize_};
}

namespace {

// Where Qt's text layout puts tab stops by default: every 80 units.
constexpr double kTabStop = 80;

// A line, or a piece of one, laid out alone: the union of its glyph boxes (fallback faces
// included, blanks and other inkless glyphs left out) and how far it advances the pen.
struct LineInk {
  QRectF Ink;
  LineMetrics Metrics;
};

LineInk InkOfPiece(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  LineInk ink;
  if (!line.isValid()) return ink;
  ink.Metrics = {line.horizontalAdvance(), line.ascent(), line.descent()};
  for (const QGlyphRun& run : line.glyphRuns()) {
    const QRawFont raw = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
      QRectF box = raw.boundingRect(glyphs[i]);
      if (!box.isEmpty()) ink.Ink |= box.translated(positions[i]);
    }
  }
  return ink;
}

// A line too long to lay out whole, piece by piece: the pieces stand one after another on the
// line's common baseline, and each tab, cut out, moves the pen to the next tab stop from the
// line's start as a whole line's tab does.
QRectF InkOfLongLine(QStringView line, const QFont& font, qsizetype pieceCharacters) {
  struct Placed {
    LineInk Piece;
    double X = 0;
  };
  std::vector<Placed> pieces;
  double x = 0, ascent = 0;
  for (qsizetype start = 0; start <= line.size();) {
    qsizetype tab = line.indexOf(u'\t', start);
    if (tab < 0) tab = line.size();
    const QStringView run = line.sliced(start, tab - start);
    qsizetype pieceStart = 0;
    for (const qsizetype end : LinePieceEnds(run, pieceCharacters)) {
      const QString piece = run.sliced(pieceStart, end - pieceStart).toString();
      const Placed& placed = pieces.emplace_back(Placed{InkOfPiece(piece, font), x});
      KeepLineMetrics(font, piece, placed.Piece.Metrics);
      x += placed.Piece.Metrics.Advance;
      ascent = std::max(ascent, placed.Piece.Metrics.Ascent);
      pieceStart = end;
    }
    if (tab < line.size()) x = (std::floor(x / kTabStop) + 1) * kTabStop;
    start = tab + 1;
  }
  QRectF ink;
  for (const Placed& placed : pieces)
    if (!placed.Piece.Ink.isNull()) ink |= placed.Piece.Ink.translated(placed.X, ascent - placed.Piece.Metrics.Ascent);
  return ink;
}

// Keeps the metrics of the line, or of its pieces, for the drawings of its text.
QRectF InkOfLine(const std::string& text, const QFont& font, qsizetype pieceCharacters) {
  const QString line = QString::fromUtf8(text.data(), qsizetype(text.size()));
  if (line.size() <= pieceCharacters) {
    const LineInk ink = InkOfPiece(line, font);
    KeepLineMetrics(font, line, ink.Metrics);
    return ink.Ink;
  }
  return InkOfLongLine(line, font, pieceCharacters);
}

// Ink bounds from the glyph outlines of an unhinted reference-size font, scaled to the wanted
// size. Lines stand one line spacing apart. Each line's ink, and each text's, is measured once per
// face, since the reference size does not change with the wanted one.
class QtTextMeasurer : public TextMeasurer {
 public:
  explicit QtTextMeasurer(qsizetype pieceCharacters)
      : pieceCharacters_(pieceCharacters), font_("", 1), metrics_(font_.Reference) {}

  void SetFont(const std::string& face, double pixelSize) override {
    ChartFont font(face, pixelSize);
    if (font.Reference != font_.Reference) {
      metrics_ = QFontMetricsF(font.Reference);
      lineInk_.clear();
      textInk_.clear();
    }
    font_ = font;
  }

  TextSize Measure(std::string_view text) const override {
    auto found = textInk_.find(text);
    if (found == textInk_.end()) found = textInk_.emplace(std::string(text), InkOfText(text)).first;
    return {found->second.width() * font_.Factor(), found->second.height() * font_.Factor()};
  }

 private:
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  QRectF InkOfText(std::string_view text) const {
    std::vector<std::string> lines = SplitTextLines(text);
    QRectF ink;
    for (size_t i = 0; i < lines.size(); ++i) {
      QRectF line = CachedInk(lines[i]);
      if (line.isNull()) continue;
      ink |= line.translated(0, double(i) * metrics_.lineSpacing());
    }
    return ink;
  }

  const QRectF& CachedInk(const std::string& line) const {
    auto found = lineInk_.find(line);
    if (found != lineInk_.end()) return found->second;
    return lineInk_.emplace(line, InkOfLine(line, font_.Reference, pieceCharacters_)).first->second;
  }

  qsizetype pieceCharacters_;
  ChartFont font_;
  QFontMetricsF metrics_;
  mutable std::unordered_map<std::string, QRectF> lineInk_;
  // The ink of whole texts at the reference size, from their lines'.
  mutable std::unordered_map<std::string, QRectF, Hash, std::equal_to<>> textInk_;
};

}  // namespace

std::unique_ptr<TextMeasurer> MakeQtTextMeasurer(qsizetype pieceCharacters) {
  return std::make_unique<QtTextMeasurer>(pieceCharacters);
}
