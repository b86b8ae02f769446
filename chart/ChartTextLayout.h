// Chart text laid out once for its box, so that a drawing of any part of the box costs what that
// part shows, not what the box holds.
#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTextLayout>

#include <vector>

// Text in a box of size, laid out as QPainter::drawText lays it out with word wrap and the
// alignment (horizontally left or centred), in the font's own units: the same lines at the same
// places, so that it draws the same pixels.
class ChartTextLayout {
 public:
  ChartTextLayout(const QFont& font, QSizeF box, Qt::Alignment alignment, const QString& text);

  // Draws the lines, and within a long line the glyphs, that reach visible, a rectangle of the box
  // (the painter's origin at the box's top-left).
  void Draw(QPainter& painter, const QRectF& visible) const;
  // How many characters the layout holds, for the memory it takes.
  qsizetype Characters() const { return layout_.text().size(); }

 private:
  struct Line {
    QPointF Origin;  // where the line is drawn from, as the painter would place it
    double Top = 0, Bottom = 0;
    bool DrawnByGlyphs = false;  // a long line: only the glyphs that reach the drawn part
  };

  QTextLayout layout_;
  std::vector<Line> lines_;
  double margin_ = 0;  // how far a glyph's ink may reach beyond its line and pen position
};
