/*
 * Draws each toolbar picture with QPainter. DrawIcon chooses the drawing for a ToolIcon, usually a
 * shared helper whose arguments pick a variant, such as an export sheet's band and letter or a
 * magnifier's sign, and MakeToolIcon hands that drawing to PaintedIcon. Every coordinate lies
 * between 0 and 16, and most outlines sit on half units so a one-unit pen's edges land on whole
 * units.
 */
#include "ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>

#include "PaintedIcon.h"

namespace {

// The shared palette: kGlass also fills tree children and the picture's sky, and kFolder the
// picture's sun.
const QColor kInk(40, 40, 48);
const QColor kPaper(255, 255, 255);
const QColor kFolder(232, 184, 64);
const QColor kBlue(52, 101, 164);
const QColor kGreen(78, 154, 6);
const QColor kRed(204, 0, 0);
const QColor kGlass(190, 220, 250);

// A sheet of paper with a folded corner, and a coloured band with a letter for typed documents.
void DrawSheet(QPainter& p, const QColor& band = QColor(), const QString& letter = {}) {
  QPainterPath sheet;
  sheet.moveTo(3, 1.5);
  sheet.lineTo(10, 1.5);
  sheet.lineTo(13.5, 5);
  sheet.lineTo(13.5, 14.5);
  sheet.lineTo(3, 14.5);
  sheet.closeSubpath();
  p.setPen(QPen(kInk, 1));
  p.setBrush(kPaper);
  p.drawPath(sheet);
  p.drawLine(QPointF(10, 1.5), QPointF(10, 5));
  p.drawLine(QPointF(10, 5), QPointF(13.5, 5));
  // A default QColor is invalid, so the plain sheet used under Zoom's magnifier stops here.
  if (!band.isValid()) return;
  p.setPen(Qt::NoPen);
  p.setBrush(band);
  // The band starts at x 1, left of the sheet's edge at 3, so it sticks out past the sheet's side.
  p.drawRect(QRectF(1, 7, 10, 7));
  p.setPen(kPaper);
  QFont font = p.font();
  font.setPixelSize(7);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRectF(1, 7, 10, 7), Qt::AlignCenter, letter);
}

void DrawMagnifier(QPainter& p, const QString& sign) {
  p.setPen(QPen(kInk, 1.5));
  p.setBrush(kGlass);
  p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
  p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 10), QPointF(14, 14));
  p.setPen(QPen(kInk, 1.3));
  // Find draws no sign; both signs share the horizontal bar, and only plus adds the vertical one.
  if (sign.isEmpty()) return;
  p.drawLine(QPointF(4.5, 6.5), QPointF(8.5, 6.5));
  if (sign == "+") p.drawLine(QPointF(6.5, 4.5), QPointF(6.5, 8.5));
}

// A small tree: a box with two children, and a plus or minus sign for expanding or collapsing.
void DrawTree(QPainter& p, bool expand) {
  p.setPen(QPen(kInk, 1));
  p.drawLine(QPointF(4.5, 6), QPointF(4.5, 12.5));
  p.drawLine(QPointF(4.5, 9.5), QPointF(8, 9.5));
  p.drawLine(QPointF(4.5, 12.5), QPointF(8, 12.5));
  p.setBrush(kGreen);
  p.drawRect(QRectF(2, 1.5, 5, 4.5));
  p.setBrush(kGlass);
  p.drawRect(QRectF(8, 8, 3, 3));
  p.drawRect(QRectF(8, 11.5, 3, 3));
  p.setPen(QPen(kBlue, 1.6));
  // The sign beside the box is a bar for collapse, crossed into a plus when expand is set.
  p.drawLine(QPointF(10, 3.5), QPointF(15, 3.5));
  if (expand) p.drawLine(QPointF(12.5, 1), QPointF(12.5, 6));
}

void DrawFloppy(QPainter& p, const QPointF& at) {
  // save and restore keep the translation local, so SaveAll's second floppy is placed from the
  // origin and not from the first floppy.
  p.save();
  p.translate(at);
  p.setPen(QPen(kInk, 1));
  p.setBrush(kBlue);
  p.drawRect(QRectF(0.5, 0.5, 10, 10));
  p.setBrush(kPaper);
  p.drawRect(QRectF(2.5, 0.5, 6, 4));
  p.setBrush(QColor(220, 220, 220));
  p.drawRect(QRectF(2.5, 6.5, 6, 4));
  p.restore();
}

void DrawWindows(QPainter& p, const QList<QRectF>& frames) {
  // Frames are drawn in list order, so each later one covers the earlier ones; for Cascade the
  // lowest, rightmost frame ends in front.
  for (const QRectF& frame : frames) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(frame);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRect(QRectF(frame.left(), frame.top(), frame.width(), 2));
  }
}

void DrawGear(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(150, 150, 160));
  // Eight teeth at 45 degree steps, each a 3 by 3 square lying 7 to 4 units above the centre and
  // turned about (8, 8); the body drawn after them covers their inner unit.
  for (int i = 0; i < 8; ++i) {
    p.save();
    p.translate(8, 8);
    p.rotate(45 * i);
    p.drawRect(QRectF(-1.5, -7, 3, 3));
    p.restore();
  }
  p.drawEllipse(QPointF(8, 8), 5, 5);
  p.setBrush(kPaper);
  p.drawEllipse(QPointF(8, 8), 2, 2);
}

// Page arrows: a triangle pointing left or right, with a bar where it stops at the first or last page.
void DrawPageArrow(QPainter& p, bool forward, bool toEnd) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(kBlue);
  // Mirrored across the middle: forward runs from base 5.5 to tip 12.5, backward from 10.5 to 3.5.
  const double tip = forward ? 12.5 : 3.5, base = forward ? 5.5 : 10.5;
  p.drawPolygon(QPolygonF({{base, 2.5}, {tip, 8}, {base, 13.5}}));
  if (!toEnd) return;
  // The bar sits just beyond the tip, from 13.5 to 14.5 going forward and from 1.5 to 2.5 going
  // back.
  const double bar = forward ? 13.5 : 1.5;
  p.drawRect(QRectF(bar, 2.5, 1, 11));
}

// Every case sets the pen and brush its shapes use rather than relying on the painter's incoming
// ones.
void DrawIcon(QPainter& p, ToolIcon icon) {
  switch (icon) {
    case ToolIcon::Open: {
      p.setPen(QPen(kInk, 1));
      // The folder's back is a darker shade of its front, so the flap drawn over it stands out.
      p.setBrush(kFolder.darker(115));
      p.drawRect(QRectF(1.5, 3.5, 12, 10));
      p.setBrush(kFolder);
      QPolygonF flap({{1.5, 13.5}, {4, 7.5}, {15.5, 7.5}, {13.5, 13.5}});
      p.drawPolygon(flap);
      break;
    }
    case ToolIcon::FullExpand: DrawTree(p, true); break;
    case ToolIcon::FullCollapse: DrawTree(p, false); break;
    case ToolIcon::ZoomIn: DrawMagnifier(p, "+"); break;
    case ToolIcon::ZoomOut: DrawMagnifier(p, "-"); break;
    case ToolIcon::Find: DrawMagnifier(p, {}); break;
    case ToolIcon::Save: DrawFloppy(p, {2.5, 2.5}); break;
    case ToolIcon::SaveAll:
      DrawFloppy(p, {0.5, 0.5});
      DrawFloppy(p, {4.5, 4.5});
      break;
    case ToolIcon::PrintChart:
      p.setPen(QPen(kInk, 1));
      p.setBrush(kPaper);
      p.drawRect(QRectF(4.5, 1.5, 7, 5));
      p.setBrush(QColor(170, 170, 180));
      p.drawRect(QRectF(1.5, 6.5, 13, 6));
      p.setBrush(kPaper);
      p.drawRect(QRectF(4.5, 10.5, 7, 4));
      p.setBrush(kGreen);
      p.drawEllipse(QPointF(12.5, 8.5), 0.8, 0.8);
      break;
    case ToolIcon::ExportWord: DrawSheet(p, kBlue, "W"); break;
    case ToolIcon::ExportVisio: DrawSheet(p, QColor(92, 53, 102), "V"); break;
    case ToolIcon::ExportBitmap:
      p.setPen(QPen(kInk, 1));
      p.setBrush(kGlass);
      p.drawRect(QRectF(1.5, 2.5, 13, 11));
      p.setBrush(kGreen);
      p.drawPolygon(QPolygonF({{1.5, 13.5}, {6, 7}, {9, 11}, {11, 9}, {14.5, 13.5}}));
      p.setBrush(kFolder);
      p.drawEllipse(QPointF(11.5, 5.5), 1.5, 1.5);
      break;
    case ToolIcon::ExportSVG: DrawSheet(p, kRed, "S"); break;
    case ToolIcon::ExportXML: DrawSheet(p, kGreen, "X"); break;
    case ToolIcon::Options: DrawGear(p); break;
    case ToolIcon::Cascade:
      DrawWindows(p, {QRectF(1.5, 1.5, 9, 7), QRectF(3.5, 4.5, 9, 7), QRectF(5.5, 7.5, 9, 7)});
      break;
    case ToolIcon::TileHorizontally: DrawWindows(p, {QRectF(1.5, 1.5, 13, 6), QRectF(1.5, 8.5, 13, 6)}); break;
    case ToolIcon::TileVertically: DrawWindows(p, {QRectF(1.5, 1.5, 6, 13), QRectF(8.5, 1.5, 6, 13)}); break;
    case ToolIcon::Help: {
      p.setPen(QPen(kInk, 1));
      p.setBrush(kBlue);
      p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
      p.setPen(kPaper);
      QFont font = p.font();
      font.setPixelSize(11);
      font.setBold(true);
      p.setFont(font);
      p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, "?");
      break;
    }
    case ToolIcon::FirstPage: DrawPageArrow(p, false, true); break;
    case ToolIcon::PreviousPage: DrawPageArrow(p, false, false); break;
    case ToolIcon::NextPage: DrawPageArrow(p, true, false); break;
    case ToolIcon::LastPage: DrawPageArrow(p, true, true); break;
    case ToolIcon::Zoom:
      DrawSheet(p);
      // The magnifier is drawn over a plain sheet, covering the sheet's left part.
      DrawMagnifier(p, "+");
      break;
    case ToolIcon::ClosePreview:
      p.setPen(QPen(kRed, 2.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(4, 4), QPointF(12, 12));
      p.drawLine(QPointF(12, 4), QPointF(4, 12));
      break;
  }
}

}  // namespace

QIcon MakeToolIcon(ToolIcon icon) {
  // The lambda holds its own copy of icon, so it stays usable for as long as PaintedIcon keeps it;
  // 16, 24 and 32 are the sizes handed over.
  return PaintedIcon([icon](QPainter& p) { DrawIcon(p, icon); }, {16, 24, 32});
}
