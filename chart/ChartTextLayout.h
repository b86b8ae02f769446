// Chart text laid out once for its box, so that a drawing of any part of the box costs what that
// part shows, not what the box holds.
#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include <memory>
#include <optional>
#include <vector>

// Text in a box of size, laid out as QPainter::drawText lays it out with word wrap and the
// alignment (horizontally left or centred), in the font's own units: the same lines at the same
// places, so that it draws the same pixels. A line too long for Qt's fixed-point positions is laid
// out unwrapped in pieces placed one after another, so that it is drawn whole. Where the measuring
// kept their metrics, the pieces of a long line and the lines of a long text are placed from them
// and laid out only when first drawn.
class ChartTextLayout {
 public:
  ChartTextLayout(const QFont& font, QSizeF box, Qt::Alignment alignment, const QString& text);

  // Draws the lines, and within a long line the glyphs, that reach visible, a rectangle of the box
  // (the painter's origin at the box's top-left).
  void Draw(QPainter& painter, const QRectF& visible) const;
  // How many characters the layout holds, for the memory it takes.
  qsizetype Characters() const { return characters_; }

 private:
  // A line as drawn, or a piece of a line too long to lay out whole.
  struct Line {
    int Layout = 0, Index = 0;  // which line of which of layouts_, for a line laid out whole
    int Lone = -1;              // which of loneLines_, for a line laid out by itself
    QPointF Origin;             // where the line is drawn from, as the painter would place it
    double Top = 0, Bottom = 0;
    double Right = 0;            // where its pen ends
    double Width = 0;            // its text's width, for the fit of length variants
    bool DrawnByGlyphs = false;  // a long line: only the glyphs that reach the drawn part
  };
  // A line laid out by itself, unwrapped: a piece of a line too long to lay out whole, or a line
  // of a long text. It is laid out when first drawn, unless its metrics had to be found by laying
  // it out.
  struct LoneLine {
    QString Text;
    double Y = 0;  // where its line stands in its layout
    mutable std::unique_ptr<QTextLayout> Layout;
  };

  // Lays out text, lines that Qt can lay out whole, wrapped at the box's width, from height down
  // until one reaches the box's bottom; returns the height reached.
  double LayOutLines(const QFont& font, QSizeF box, bool centred, const QString& text, double height);
  // Places text's lines as LayOutLines would from the metrics their measuring kept, each to be laid
  // out when first drawn; returns the height reached, or nothing (and places nothing) for a text of
  // few lines, or one with a line whose metrics were not kept or which might wrap.
  std::optional<double> PlaceLinesToLayOutLater(const QFont& font, QSizeF box, bool centred, const QString& text,
                                                double height);
  // Lays out one line too long for that, unwrapped, in pieces from height down; returns the height
  // reached.
  double LayOutPieces(const QFont& font, double boxWidth, bool centred, const QString& text, double height);

  // The text line drawn for line, a lone line laid out now if it was not yet.
  QTextLine TextLine(const Line& line) const;

  QFont font_;
  std::vector<std::unique_ptr<QTextLayout>> layouts_;
  std::vector<LoneLine> loneLines_;
  std::vector<Line> lines_;
  qsizetype characters_ = 0;
  double margin_ = 0;  // how far a glyph's ink may reach beyond its line and pen position
};
