#include "ChartTextLayout.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QStringList>
#include <QStringView>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

// Lines longer than this draw only the glyphs that reach the drawn part.
constexpr qsizetype kLongLineCharacters = 512;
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

}  // namespace

ChartTextLayout::ChartTextLayout(const QFont& font, QSizeF box, Qt::Alignment alignment, const QString& text)
    : margin_(2.0 * QFontMetricsF(font).height()) {
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  option.setAlignment(Qt::AlignLeft);
  layout_.setFont(font);
  layout_.setTextOption(option);
  layout_.setCacheEnabled(true);
  const QFontMetricsF metrics(font);
  const bool centred = alignment & Qt::AlignHCenter;
  // Of several length variants the first that fits is drawn, else the last.
  const QStringList variants = text.split(QChar(kLengthVariantSeparator));
  for (qsizetype variant = 0; variant < variants.size(); ++variant) {
    layout_.setText(AsDrawn(variants[variant]));
    lines_.clear();
    double height = metrics.height(), width = 0;
    if (!layout_.text().isEmpty()) {
      height = -metrics.leading();
      layout_.beginLayout();
      for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(std::max(0.0, box.width()));
        height = std::ceil(height + metrics.leading());
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        if (height >= box.height()) break;
      }
      layout_.endLayout();
    }
    double top = 0;
    if (alignment & Qt::AlignBottom)
      top = box.height() - height;
    else if (alignment & Qt::AlignVCenter)
      top = (box.height() - height) / 2;
    const QRectF bounds(centred ? (box.width() - width) / 2 : 0, top, width, height);
    if (variant + 1 < variants.size() && !QRectF(QPointF(0, 0), box).contains(bounds)) continue;

    for (int index = 0; index < layout_.lineCount(); ++index) {
      const QTextLine line = layout_.lineAt(index);
      Line& drawn = lines_.emplace_back();
      drawn.Origin = QPointF(centred ? (box.width() - line.horizontalAdvance()) / 2 : 0, top);
      drawn.Top = top + line.y();
      drawn.Bottom = drawn.Top + line.height();
      if (line.textLength() <= kLongLineCharacters ||
          HasRightToLeft(QStringView(layout_.text()).mid(line.textStart(), line.textLength())))
        continue;
      drawn.DrawnByGlyphs = true;
      drawn.Origin = QPointF(OnFixedGrid(drawn.Origin.x()), OnFixedGrid(drawn.Origin.y()));
    }
    break;
  }
}

void ChartTextLayout::Draw(QPainter& painter, const QRectF& visible) const {
  const QRectF reach = visible.adjusted(-margin_, -margin_, margin_, margin_);
  auto line = std::lower_bound(lines_.begin(), lines_.end(), reach.top(),
                               [](const Line& drawn, double top) { return drawn.Bottom < top; });
  for (; line != lines_.end() && line->Top <= reach.bottom(); ++line) {
    const QTextLine text = layout_.lineAt(int(line - lines_.begin()));
    if (!line->DrawnByGlyphs) {
      text.draw(&painter, line->Origin);
      continue;
    }
    const int from = text.xToCursor(reach.left() - line->Origin.x());
    const int to = text.xToCursor(reach.right() - line->Origin.x());
    if (to <= from) continue;
    for (const QGlyphRun& run : text.glyphRuns(from, to - from)) painter.drawGlyphRun(line->Origin, run);
  }
}
