/*
 * Paints the code tree's icons with QPainter shapes rather than loading images. Each kind has a
 * painter function that sets its own pen and brush through Stroke (lines, no fill) or Outline (Ink
 * edge with a fill) before drawing on a 16-unit grid. CodeTreeIcon picks a painter by index from
 * the Painters table, builds the icon with PaintedIcon at 16 and 32 pixels on first request, and
 * holds it in a static array that is emptied when the application shuts down.
 */
#include "CodeTreeIcons.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>

#include "PaintedIcon.h"

namespace {

const QColor Ink(40, 40, 48);

// side is dir turned a quarter, and the head's length 3.2 and half-width 2.4 scale with dir's
// length: tip (12, 8) with dir (1, 0) gives corners (8.8, 10.4) and (8.8, 5.6).
void Arrowhead(QPainter& p, QPointF tip, QPointF dir, const QColor& color) {
  const QPointF side(-dir.y(), dir.x());
  const QPolygonF head{tip, tip - dir * 3.2 + side * 2.4, tip - dir * 3.2 - side * 2.4};
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPolygon(head);
}

void Stroke(QPainter& p, const QColor& color, double width = 1.4) {
  p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
}

void Outline(QPainter& p, const QBrush& fill) {
  p.setPen(QPen(Ink, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
}

QPolygonF Diamond(double cx, double cy, double rx, double ry) {
  return {{cx, cy - ry}, {cx + rx, cy}, {cx, cy + ry}, {cx - rx, cy}};
}

void TextLines(QPainter& p, double left, double right, double top, int count, double gap) {
  Stroke(p, Ink, 1.0);
  // Every second line ends 2 units short: left 5, right 11, top 7, gap 2.5 and three lines give y
  // 7, 9.5 and 12 ending at x 11, 9 and 11.
  for (int i = 0; i < count; ++i) p.drawLine(QPointF(left, top + i * gap), QPointF(right - (i % 2) * 2, top + i * gap));
}

// The two curves meet at the point (8, 14.5) and mirror each other about x 8.
void Shield(QPainter& p, const QColor& fill) {
  QPainterPath path;
  path.moveTo(8, 1.5);
  path.lineTo(14, 3.5);
  path.cubicTo(14, 9.5, 11, 13, 8, 14.5);
  path.cubicTo(5, 13, 2, 9.5, 2, 3.5);
  path.closeSubpath();
  Outline(p, fill);
  p.drawPath(path);
}

void PaintFile(QPainter& p) {
  Outline(p, QColor(250, 250, 250));
  p.drawPolygon(QPolygonF{{3, 1.5}, {10, 1.5}, {13, 4.5}, {13, 14.5}, {3, 14.5}});
  p.drawPolyline(QPolygonF{{10, 1.5}, {10, 4.5}, {13, 4.5}});
  TextLines(p, 5, 11, 7, 3, 2.5);
}

void PaintFunction(QPainter& p) {
  Outline(p, QColor(120, 90, 200));
  p.drawRoundedRect(QRectF(1.5, 4, 13, 8), 4, 4);
  Stroke(p, Qt::white, 1.4);
  p.drawLine(QPointF(6, 6.5), QPointF(6, 10));
  p.drawLine(QPointF(6, 6.5), QPointF(9.5, 6.5));
  p.drawLine(QPointF(6, 8.2), QPointF(8.5, 8.2));
}

void PaintLoopBody(QPainter& p) {
  const QColor green(30, 140, 60);
  Stroke(p, green, 1.8);
  // Angles are in sixteenths of a degree: the arc runs from 100° to 390°, leaving a gap from 30°
  // to 100°; the 100° point of the circle about (8, 8) with radius 5.5 is about (7.0, 2.6), where
  // the arrowhead sits.
  p.drawArc(QRectF(2.5, 2.5, 11, 11), 100 * 16, 290 * 16);
  Arrowhead(p, QPointF(7.0, 2.6), QPointF(-1, 0.15), green);
}

void PaintIf(QPainter& p) {
  Outline(p, QColor(255, 200, 40));
  p.drawPolygon(Diamond(8, 8, 6.5, 6.5));
}

void PaintYes(QPainter& p) {
  Stroke(p, QColor(20, 150, 40), 2.4);
  p.drawPolyline(QPolygonF{{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}});
}

void PaintNo(QPainter& p) {
  Stroke(p, QColor(210, 40, 40), 2.4);
  p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
  p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

void PaintCode(QPainter& p) {
  Outline(p, QColor(200, 225, 250));
  p.drawRect(QRectF(1.5, 2.5, 13, 11));
  TextLines(p, 4, 12, 5.5, 3, 2.5);
}

void PaintFor(QPainter& p) {
  Outline(p, QColor(110, 210, 220));
  p.drawPolygon(QPolygonF{{1, 8}, {4, 3}, {12, 3}, {15, 8}, {12, 13}, {4, 13}});
  Stroke(p, Ink, 1.2);
  p.drawLine(QPointF(5, 8), QPointF(11, 8));
  Arrowhead(p, QPointF(12, 8), QPointF(1, 0), Ink);
}

void PaintSwitch(QPainter& p) {
  Outline(p, QColor(255, 160, 60));
  p.drawPolygon(Diamond(8, 4.5, 5, 3.5));
  Stroke(p, Ink, 1.2);
  p.drawLine(QPointF(8, 8), QPointF(8, 14.5));
  p.drawLine(QPointF(8, 10.5), QPointF(2.5, 14.5));
  p.drawLine(QPointF(8, 10.5), QPointF(13.5, 14.5));
}

void PaintCaseItem(QPainter& p) {
  Outline(p, QColor(255, 225, 170));
  p.drawRect(QRectF(4.5, 3.5, 10, 9));
  Stroke(p, QColor(200, 100, 0), 1.6);
  p.drawLine(QPointF(0.5, 8), QPointF(5, 8));
  Arrowhead(p, QPointF(8.5, 8), QPointF(1, 0), QColor(200, 100, 0));
}

void PaintCaseDefault(QPainter& p) {
  const QRectF box(1.5, 3.5, 13, 9);
  Outline(p, QColor(255, 225, 170));
  p.drawRect(box);
  // The clip keeps the hatch lines inside the box; after restore drops it, the box edge is drawn
  // again without fill so it lies over the hatch ends.
  p.save();
  p.setClipRect(box);
  Stroke(p, QColor(200, 100, 0), 1.2);
  // x takes -3, 0.5, 4, 7.5, 11 and 14.5: six slanted lines, starting left of the box so its
  // lower-left corner is hatched too.
  for (double x = -3; x < 16; x += 3.5) p.drawLine(QPointF(x, 12.5), QPointF(x + 5, 3.5));
  p.restore();
  Outline(p, Qt::NoBrush);
  p.drawRect(box);
}

void PaintDoWhile(QPainter& p) {
  Outline(p, QColor(160, 220, 160));
  p.drawRect(QRectF(5.5, 2.5, 9, 7));
  const QColor green(30, 140, 60);
  Stroke(p, green, 1.5);
  // The line stops at x 3 and the arrowhead's base lies at 5.5 - 3.2 = 2.3, so the head covers the
  // gap up to the box's edge at 5.5.
  p.drawPolyline(QPolygonF{{10, 10}, {10, 14}, {2.5, 14}, {2.5, 6}, {3, 6}});
  Arrowhead(p, QPointF(5.5, 6), QPointF(1, 0), green);
}

void PaintWhile(QPainter& p) {
  Outline(p, QColor(160, 220, 160));
  p.drawPolygon(Diamond(9.5, 5, 5, 3.5));
  p.drawRect(QRectF(6.5, 10.5, 6, 4));
  const QColor green(30, 140, 60);
  Stroke(p, green, 1.5);
  p.drawPolyline(QPolygonF{{6.5, 12.5}, {1.5, 12.5}, {1.5, 5}, {2.5, 5}});
  Arrowhead(p, QPointF(4.5, 5), QPointF(1, 0), green);
}

void PaintTry(QPainter& p) { Shield(p, QColor(240, 150, 50)); }

void PaintCatch(QPainter& p) {
  Outline(p, QColor(120, 170, 240));
  QPainterPath cup;
  cup.moveTo(2, 7);
  cup.lineTo(14, 7);
  cup.cubicTo(14, 12, 11, 14.5, 8, 14.5);
  cup.cubicTo(5, 14.5, 2, 12, 2, 7);
  p.drawPath(cup);
  p.setBrush(QColor(210, 40, 40));
  p.drawEllipse(QPointF(8, 3.5), 2.2, 2.2);
}

void PaintFinally(QPainter& p) {
  Stroke(p, Ink, 1.4);
  p.drawLine(QPointF(3, 1.5), QPointF(3, 15));
  // Each cell is filled with the pen off, so 2.75 by 2.5 cells tile x 3.5 to 14.5 and y 2 to 9.5
  // exactly, the rectangle outlined afterwards.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) {
      p.setPen(Qt::NoPen);
      p.setBrush((row + col) % 2 ? Qt::white : Ink);
      p.drawRect(QRectF(3.5 + col * 2.75, 2 + row * 2.5, 2.75, 2.5));
    }
  Outline(p, Qt::NoBrush);
  p.drawRect(QRectF(3.5, 2, 11, 7.5));
}

void PaintTryBody(QPainter& p) {
  Shield(p, QColor(255, 235, 200));
  TextLines(p, 5, 11, 5.5, 3, 2.5);
}

void PaintBreak(QPainter& p) {
  const QColor red(210, 40, 40);
  Stroke(p, Ink, 1.6);
  p.drawLine(QPointF(8, 1.5), QPointF(8, 8.5));
  Arrowhead(p, QPointF(8, 11), QPointF(0, 1), Ink);
  Stroke(p, red, 2.4);
  p.drawLine(QPointF(2, 13), QPointF(14, 13));
}

void PaintContinue(QPainter& p) {
  const QColor blue(30, 100, 200);
  Stroke(p, blue, 1.8);
  p.drawPolyline(QPolygonF{{2.5, 3}, {7, 8}, {2.5, 13}});
  p.drawPolyline(QPolygonF{{8, 3}, {12.5, 8}, {8, 13}});
}

void PaintReturn(QPainter& p) {
  const QColor purple(120, 60, 170);
  Stroke(p, purple, 1.8);
  p.drawPolyline(QPolygonF{{13, 2.5}, {13, 10}, {6, 10}});
  Arrowhead(p, QPointF(2.5, 10), QPointF(-1, 0), purple);
}

// Each picture is drawn on the 16 by 16 grid of PaintedIcon; at 32 pixels too for dense screens.
using Painter = void (*)(QPainter&);
// A painter's position here is the index CodeTreeIcon takes, so reordering the table changes which
// picture each index shows.
constexpr std::array<Painter, CodeTreeIconCount> Painters = {
    PaintFile,  PaintFunction, PaintLoopBody, PaintIf,          PaintYes,      PaintNo,    PaintCode,
    PaintFor,   PaintSwitch,   PaintCaseItem, PaintCaseDefault, PaintDoWhile,  PaintWhile, PaintTry,
    PaintCatch, PaintFinally,  PaintTryBody,  PaintBreak,       PaintContinue, PaintReturn};

}  // namespace

QIcon CodeTreeIcon(int index) {
  if (index < 0 || index >= CodeTreeIconCount) return QIcon();
  // Built once, so every tree node of a kind shares the same icon; released with the application,
  // since pixmaps must not outlive it.
  static std::array<QIcon, CodeTreeIconCount> icons;
  // A function-local static is initialized once, so the comma expression registers the release
  // routine on the first call only.
  static const bool releaseRegistered = (qAddPostRoutine([] { icons.fill(QIcon()); }), true);
  (void)releaseRegistered;
  QIcon& icon = icons[index];
  // Painted on the first request for its index; later calls find it non-null and return the same
  // icon.
  if (icon.isNull()) icon = PaintedIcon(Painters[index], {16, 32});
  return icon;
}
