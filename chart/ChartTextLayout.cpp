#include "ChartTextLayout.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QStringList>
#include <QStringView>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "LineMetrics.h"
#include "LinePieces.h"

namespace {

// Lines longer than this draw only the glyphs that reach the drawn part.
constexpr qsizetype kLongLineCharacters = 512;
// Texts of at least this many lines lay out, when first drawn, only the lines a drawing shows.
constexpr size_t kLinesLaidOutLater = 256;
// How much narrower than the box a line laid out later must be, so that it surely does not wrap.
constexpr double kWrapMargin = 1;
// drawText separates the length variants of a text with this character.
constexpr char16_t kLengthVariantSeparator = 0x9C;

// drawText places a line on the text engine's fixed-point grid, truncating; glyphs drawn by
// themselves must start from the same point to land on the same pixels.
double OnFixedGrid(double value) { return std::trunc(value * 64) / 64; }

// Right-to-left runs are reordered for display, so x no longer follows the characters' order.
bool HasRightToLeft(QStringView text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) {
    const QChar::Direction direction = c.direction();
    return direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirRLE ||
           direction == QChar::DirRLO || direction == QChar::DirRLI;
  });
}

QString AsDrawn(QString text) {
  for (QChar& c : text) {
    if (c == u'\r' || c == u'\t')
      c = u' ';
    else if (c == u'\n')
      c = QChar::LineSeparator;
  }
  return text;
}

// Where a line of the text starts and ends (before its separator).
struct LineSpan {
  qsizetype Start = 0, End = 0;
  qsizetype Length() const { return End - Start; }
};

std::vector<LineSpan> LineSpans(const QString& text) {
  std::vector<LineSpan> spans;
  for (qsizetype start = 0;;) {
    qsizetype end = text.indexOf(QChar::LineSeparator, start);
    if (end < 0) end = text.size();
    spans.push_back({start, end});
    if (end == text.size()) return spans;
    start = end + 1;
  }
}

std::unique_ptr<QTextLayout> NewLayout(const QFont& font, const QString& text, QTextOption::WrapMode wrap) {
  auto layout = std::make_unique<QTextLayout>(text, font);
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  option.setAlignment(Qt::AlignLeft);
  option.setWrapMode(wrap);
  layout->setTextOption(option);
  layout->setCacheEnabled(true);
  return layout;
}

// A line by itself as the one line of its layout.
std::unique_ptr<QTextLayout> LayOutAlone(const QFont& font, const QString& line) {
  std::unique_ptr<QTextLayout> layout = NewLayout(font, line, QTextOption::NoWrap);
  layout->beginLayout();
  layout->createLine();
  layout->endLayout();
  return layout;
}

// Draws with draw(origin); where origin is beyond Qt's fixed-point positions, moves the painter
// there and draws from its origin instead.
template <typename Draw>
void DrawFrom(QPainter& painter, QPointF origin, Draw draw) {
  if (std::abs(origin.x()) < kWidestLaidOutLine && std::abs(origin.y()) < kWidestLaidOutLine) {
    draw(origin);
    return;
  }
  painter.save();
  painter.translate(origin);
  draw(QPointF());
  painter.restore();
}

}  // namespace

ChartTextLayout::ChartTextLayout(const QFont& font, QSizeF box, Qt::Alignment alignment, const QString& text)
    : font_(font), margin_(2.0 * QFontMetricsF(font).height()) {
  const QFontMetricsF metrics(font);
  const bool centred = alignment & Qt::AlignHCenter;
  // Of several length variants the first that fits is drawn, else the last.
  const QStringList variants = text.split(QChar(kLengthVariantSeparator));
  for (qsizetype variant = 0; variant < variants.size(); ++variant) {
    const QString drawn = AsDrawn(variants[variant]);
    layouts_.clear();
    loneLines_.clear();
    lines_.clear();
    characters_ = 0;
    double height = metrics.height();
    if (!drawn.isEmpty()) {
      height = -metrics.leading();
      // Runs of lines are laid out together; a line too long for that, by itself in pieces.
      const std::vector<LineSpan> spans = LineSpans(drawn);
      for (auto span = spans.begin(); span != spans.end() && height < box.height();) {
        if (span->Length() > kLinePieceCharacters) {
          height = LayOutPieces(font, box.width(), centred, drawn.sliced(span->Start, span->Length()), height);
          ++span;
          continue;
        }
        const auto first = span;
        while (span != spans.end() && span->Length() <= kLinePieceCharacters) ++span;
        const qsizetype end = std::prev(span)->End;
        height = LayOutLines(font, box, centred, drawn.sliced(first->Start, end - first->Start), height);
      }
    }
    double top = 0;
    if (alignment & Qt::AlignBottom)
      top = box.height() - height;
    else if (alignment & Qt::AlignVCenter)
      top = (box.height() - height) / 2;
    double width = 0;
    for (const Line& line : lines_) width = std::max(width, line.Width);
    const QRectF bounds(centred ? (box.width() - width) / 2 : 0, top, width, height);
    if (variant + 1 < variants.size() && !QRectF(QPointF(0, 0), box).contains(bounds)) continue;

    for (Line& line : lines_) {
      line.Origin.ry() += top;
      line.Top += top;
      line.Bottom += top;
      if (line.DrawnByGlyphs) line.Origin = QPointF(OnFixedGrid(line.Origin.x()), OnFixedGrid(line.Origin.y()));
    }
    break;
  }
}

double ChartTextLayout::LayOutLines(const QFont& font, QSizeF box, bool centred, const QString& text, double height) {
  if (const std::optional<double> placed = PlaceLinesToLayOutLater(font, box, centred, text, height)) return *placed;
  const QFontMetricsF metrics(font);
  QTextLayout& layout = *layouts_.emplace_back(NewLayout(font, text, QTextOption::WordWrap));
  characters_ += text.size();
  const int index = int(layouts_.size()) - 1;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(std::clamp(box.width(), 0.0, kWidestLaidOutLine));
    height = std::ceil(height + metrics.leading());
    line.setPosition(QPointF(0, height));
    height += line.ascent() + line.descent();
    Line& drawn = lines_.emplace_back();
    drawn.Layout = index;
    drawn.Index = line.lineNumber();
    drawn.Width = line.naturalTextWidth();
    drawn.Origin = QPointF(centred ? (box.width() - line.horizontalAdvance()) / 2 : 0, 0);
    drawn.Right = drawn.Origin.x() + line.horizontalAdvance();
    drawn.Top = line.y();
    drawn.Bottom = drawn.Top + line.height();
    drawn.DrawnByGlyphs = line.textLength() > kLongLineCharacters &&
                          !HasRightToLeft(QStringView(text).sliced(line.textStart(), line.textLength()));
    if (height >= box.height()) break;
  }
  layout.endLayout();
  return height;
}

std::optional<double> ChartTextLayout::PlaceLinesToLayOutLater(const QFont& font, QSizeF box, bool centred,
                                                               const QString& text, double height) {
  const std::vector<LineSpan> spans = LineSpans(text);
  if (spans.size() < kLinesLaidOutLater) return std::nullopt;
  const double lineWidth = std::clamp(box.width(), 0.0, kWidestLaidOutLine);
  std::vector<LineMetrics> found;
  found.reserve(spans.size());
  for (const LineSpan& span : spans) {
    const QString line = text.sliced(span.Start, span.Length());
    // Blanks at the end of a line count in its own layout's advance, not before a line break.
    if (!line.isEmpty() && line.back().isSpace()) return std::nullopt;
    const std::optional<LineMetrics> metrics = FindLineMetrics(font, line);
    if (!metrics || metrics->Advance > lineWidth - kWrapMargin) return std::nullopt;
    found.push_back(*metrics);
  }
  const QFontMetricsF fontMetrics(font);
  for (size_t i = 0; i < spans.size(); ++i) {
    const LineSpan& span = spans[i];
    const LineMetrics& metrics = found[i];
    height = std::ceil(height + fontMetrics.leading());
    LoneLine& lone = loneLines_.emplace_back();
    lone.Text = text.sliced(span.Start, span.Length());
    lone.Y = height;
    characters_ += lone.Text.size();
    Line& drawn = lines_.emplace_back();
    drawn.Lone = int(loneLines_.size()) - 1;
    drawn.Width = metrics.Advance;
    drawn.Origin = QPointF(centred ? (box.width() - metrics.Advance) / 2 : 0, 0);
    drawn.Right = drawn.Origin.x() + metrics.Advance;
    drawn.Top = height;
    drawn.Bottom = height + std::ceil(metrics.Ascent + metrics.Descent);
    // Laid out together, a line holds its line break too.
    const qsizetype laidOutLength = span.Length() + (span.End < text.size() ? 1 : 0);
    drawn.DrawnByGlyphs = laidOutLength > kLongLineCharacters && !HasRightToLeft(lone.Text);
    height += metrics.Ascent + metrics.Descent;
    if (height >= box.height()) break;
  }
  return height;
}

double ChartTextLayout::LayOutPieces(const QFont& font, double boxWidth, bool centred, const QString& text,
                                     double height) {
  const QFontMetricsF metrics(font);
  const size_t first = lines_.size();
  std::vector<double> ascents;
  double ascent = 0, descent = 0, advance = 0;
  qsizetype start = 0;
  for (const qsizetype end : LinePieceEnds(text)) {
    LoneLine& piece = loneLines_.emplace_back();
    piece.Text = text.sliced(start, end - start);
    characters_ += piece.Text.size();
    // The measuring of the line found the pieces' metrics; a piece of a line it did not see is laid
    // out now.
    std::optional<LineMetrics> found = FindLineMetrics(font, piece.Text);
    if (!found) {
      piece.Layout = LayOutAlone(font, piece.Text);
      const QTextLine line = piece.Layout->lineAt(0);
      found = LineMetrics{line.horizontalAdvance(), line.ascent(), line.descent()};
    }
    Line& drawn = lines_.emplace_back();
    drawn.Lone = int(loneLines_.size()) - 1;
    drawn.Origin = QPointF(advance, 0);
    drawn.DrawnByGlyphs = piece.Text.size() > kLongLineCharacters && !HasRightToLeft(piece.Text);
    advance += found->Advance;
    drawn.Right = advance;
    ascents.push_back(found->Ascent);
    ascent = std::max(ascent, found->Ascent);
    descent = std::max(descent, found->Descent);
    start = end;
  }
  // The pieces share the line's baseline, which the tallest piece sets, as in a line laid out whole.
  height = std::ceil(height + metrics.leading());
  const double left = centred ? (boxWidth - advance) / 2 : 0;
  for (size_t i = first; i < lines_.size(); ++i) {
    Line& drawn = lines_[i];
    LoneLine& piece = loneLines_[drawn.Lone];
    piece.Y = height + ascent - ascents[i - first];
    if (piece.Layout) piece.Layout->lineAt(0).setPosition(QPointF(0, piece.Y));
    drawn.Origin.rx() += left;
    drawn.Right += left;
    drawn.Top = height;
    drawn.Bottom = height + ascent + descent;
  }
  lines_.back().Width = advance;
  return height + ascent + descent;
}

QTextLine ChartTextLayout::TextLine(const Line& line) const {
  if (line.Lone < 0) return layouts_[line.Layout]->lineAt(line.Index);
  const LoneLine& lone = loneLines_[line.Lone];
  if (!lone.Layout) {
    lone.Layout = LayOutAlone(font_, lone.Text);
    lone.Layout->lineAt(0).setPosition(QPointF(0, lone.Y));
  }
  return lone.Layout->lineAt(0);
}

void ChartTextLayout::Draw(QPainter& painter, const QRectF& visible) const {
  const QRectF reach = visible.adjusted(-margin_, -margin_, margin_, margin_);
  auto line = std::lower_bound(lines_.begin(), lines_.end(), reach.top(),
                               [](const Line& drawn, double top) { return drawn.Bottom < top; });
  for (; line != lines_.end() && line->Top <= reach.bottom(); ++line) {
    if (line->Right < reach.left() || line->Origin.x() > reach.right()) continue;
    const QTextLine text = TextLine(*line);
    if (!line->DrawnByGlyphs) {
      DrawFrom(painter, line->Origin, [&](QPointF origin) { text.draw(&painter, origin); });
      continue;
    }
    const int from = text.xToCursor(reach.left() - line->Origin.x());
    const int to = text.xToCursor(reach.right() - line->Origin.x());
    if (to <= from) continue;
    const QList<QGlyphRun> runs = text.glyphRuns(from, to - from);
    DrawFrom(painter, line->Origin, [&](QPointF origin) {
      for (const QGlyphRun& run : runs) painter.drawGlyphRun(origin, run);
    });
  }
}
