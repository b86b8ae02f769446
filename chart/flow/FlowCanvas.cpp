/*
 * Draws flowchart shapes with a QPainter for the flowchart walk. FlowCanvas implements
 * FlowTarget's shapes by forwarding to free DrawFlow functions that take the canvas. The
 * constructor builds the pen, colours and two fonts once from the settings and the layout's scale.
 * Every outline goes through StrokePolyline; fills are painted first with no pen so the outline
 * lands on top. Terminal and try shapes draw at the canvas's current X and Y, which the caller
 * sets beforehand; DrawFlowTerminals sets them itself.
 */
#include "FlowCanvas.h"

#include <QPolygonF>

#include <algorithm>

#include "AxisStroke.h"
#include "ChartFigureSizes.h"
#include "ChartNumbers.h"
#include "ChartTerminal.h"
#include "ChartText.h"
#include "ColorToArgb.h"

namespace {

// The screen's arrowhead, times the chart's scale: half its width and half its length. The switch's
// arrowheads stand half an unscaled length above their columns' bottoms.
constexpr double kFlowArrowHalfWidth = 2;
constexpr double kFlowArrowHalfLength = 3.5;

// Flat caps stop each line end at its point instead of overshooting by half the width, and mitred
// joins keep outline corners square.
QPen ChartPen(int32_t color) {
  QPen pen(ToQColor(color), 2.0);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

// adjacent_find looks for the first slanted pair of points, so reaching the end means every
// segment lies on an axis. A box takes the filled path and a diamond the stroked one. A polygon of
// zero or one point also takes the filled path.
void StrokePolyline(FlowCanvas& canvas, const QPolygonF& points) {
  // Lines along the axes are filled; a slanted segment keeps the painter's mitred joins throughout,
  // its points on the pixel grid as the filled lines are.
  if (std::adjacent_find(points.begin(), points.end(), [](QPointF a, QPointF b) { return !IsAxisSegment(a, b); }) ==
      points.end()) {
    StrokeAxisPolyline(canvas.Painter, canvas.Pen.color(), canvas.Pen.widthF(), points);
    return;
  }
  StrokeChartPolyline(canvas.Painter, canvas.Pen, points);
}

// Strokes and fills change the shared painter's pen, so the text colour is set again before every
// text.
void DrawText(FlowCanvas& canvas, const ChartFont& font, const QRectF& rect, Qt::Alignment alignment,
              const QString& text) {
  canvas.Painter.setPen(canvas.TextColor);
  DrawChartText(canvas.Painter, font, rect, alignment, text, canvas.TextLayouts);
}

}  // namespace

// Fonts are FontSize times the layout's scale: FontSize 9 at scale 0.5 gives 4.5. The pen width
// ignores the scale.
FlowCanvas::FlowCanvas(QPainter& painter, const TKxConfig& config, const ChartLayoutResult& layout,
                       ChartTextLayouts& textLayouts)
    : FlowTarget(UsedSizes(layout), config.Language),
      Painter(painter),
      TextLayouts(textLayouts),
      S(layout.Scale),
      Pen(ChartPen(config.Color_Line)),
      TextColor(ToQColor(config.FontColor)),
      DecisionColor(ToQColor(config.Color_IF)),
      Regular(config.FontName, double(config.FontSize) * layout.Scale),
      Bold(config.FontName, double(config.FontSize) * layout.Scale, true) {}

void FlowCanvas::Lines(std::initializer_list<QPointF> points) { DrawFlowLines(*this, points); }
void FlowCanvas::ForShape(std::initializer_list<QPointF> points) { FillFlowPolygon(*this, points, DecisionColor); }
void FlowCanvas::Arrow(ArrowDirection direction, QPointF at) { DrawFlowArrow(*this, direction, at); }
void FlowCanvas::CaseFootArrow(double x, double foot) {
  // The arrow centre uses the unscaled half length while its tip uses the scaled one. At S = 1 the
  // tip lands exactly on foot; at S = 2 it lands 3.5 below foot.
  DrawFlowArrow(*this, ArrowDirection::Down, {x, foot - kFlowArrowHalfLength});
}
void FlowCanvas::Decision(const QString& text, double x, double y) { DrawFlowDecision(*this, text, x, y); }
void FlowCanvas::Box(const QString& text, bool sideBars, double x, double y) {
  DrawFlowBox(*this, text, sideBars, x, y);
}
void FlowCanvas::CodeText(const QString& text, double x, double y, double w, double h) {
  DrawFlowCodeText(*this, text, x, y, w, h);
}
void FlowCanvas::Caption(const QString& text, const QRectF& rect) { DrawFlowCaption(*this, text, rect); }
void FlowCanvas::Try(const QString& text, bool bar, TryShape shape) { DrawFlowTryShape(*this, text, bar, shape); }

void DrawFlowLines(FlowCanvas& canvas, std::initializer_list<QPointF> points) {
  StrokePolyline(canvas, QPolygonF(QList<QPointF>(points)));
}

// drawPolygon closes the fill by itself, but the stroke is an open polyline, so callers repeat the
// first point to close the outline.
void FillFlowPolygon(FlowCanvas& canvas, std::initializer_list<QPointF> points, const QColor& color) {
  QPolygonF polygon{QList<QPointF>(points)};
  canvas.Painter.setPen(Qt::NoPen);
  canvas.Painter.setBrush(color);
  canvas.Painter.drawPolygon(polygon);
  StrokePolyline(canvas, polygon);
}

// For Down at (100, 50) with S = 1, the apex is (100, 53.5) and the base corners are (102, 46.5)
// and (98, 46.5); Up negates tip and flips the triangle. The triangle is outlined, not filled.
void DrawFlowArrow(FlowCanvas& canvas, ArrowDirection direction, QPointF at) {
  const double half = kFlowArrowHalfWidth * canvas.S;
  const double tip = (direction == ArrowDirection::Down ? kFlowArrowHalfLength : -kFlowArrowHalfLength) * canvas.S;
  const double x = at.x(), y = at.y();
  DrawFlowLines(canvas, {{x, y + tip}, {x + half, y - tip}, {x - half, y - tip}, {x, y + tip}});
}

// With BW 30, BH 10 and (x, y) = (100, 0), the vertices are (100, 0), (70, 10), (100, 20) and
// (130, 10). The outline is drawn after the text so the edges stay on top.
void DrawFlowDecision(FlowCanvas& canvas, const QString& text, double x, double y) {
  const double bw = canvas.Sizes.BW, bh = canvas.Sizes.BH;
  const QPolygonF diamond{QList<QPointF>{{x, y}, {x - bw, y + bh}, {x, y + 2 * bh}, {x + bw, y + bh}}};
  canvas.Painter.setPen(Qt::NoPen);
  canvas.Painter.setBrush(canvas.DecisionColor);
  canvas.Painter.drawPolygon(diamond);
  DrawText(canvas, canvas.Bold, QRectF(x - bw, y, 2 * bw, 2 * bh), Qt::AlignCenter, text);
  DrawFlowLines(canvas, {{x, y}, {x - bw, y + bh}, {x, y + 2 * bh}, {x + bw, y + bh}, {x, y}});
}

void DrawFlowBox(FlowCanvas& canvas, const QString& text, bool sideBars, double x, double y) {
  const double bw = canvas.Sizes.BW, bh = canvas.Sizes.BH;
  DrawFlowLines(canvas, {{x - bw, y}, {x + bw, y}, {x + bw, y + bh}, {x - bw, y + bh}, {x - bw, y}});
  DrawText(canvas, canvas.Regular, QRectF(x - bw, y, 2 * bw, bh), Qt::AlignCenter, text);
  if (!sideBars) return;
  // kSideBarInset is not multiplied by the scale, so the bars stay the same distance inside the
  // ends at every scale.
  DrawFlowLines(canvas, {{x - bw + kSideBarInset, y}, {x - bw + kSideBarInset, y + bh}});
  DrawFlowLines(canvas, {{x + bw - kSideBarInset, y}, {x + bw - kSideBarInset, y + bh}});
}

void DrawFlowCodeText(FlowCanvas& canvas, const QString& text, double x, double y, double w, double h) {
  // The left edge sits at x − BW, lining the code box up with boxes centred on x; the 4-pixel text
  // inset is unscaled.
  const double left = x - canvas.Sizes.BW;
  DrawFlowLines(canvas, {{left, y}, {left + w, y}, {left + w, y + h}, {left, y + h}, {left, y}});
  DrawText(canvas, canvas.Regular, QRectF(left + 4, y, w - 4, h), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void DrawFlowTerminal(FlowCanvas& canvas, const QString& text) {
  const double x = canvas.X, y = canvas.Y, bh = canvas.Sizes.BH;
  // The radius is BW / 2 rounded half to even: BW 30 gives 15, BW 25 gives 12.
  StrokeChartPath(canvas.Painter, canvas.Pen,
                  ChartTerminalOutline(x, y, RoundHalfEven(canvas.Sizes.BW / 2.0), bh, canvas.Pen.widthF(),
                                       DeviceRatio(canvas.Painter)));
  DrawText(canvas, canvas.Bold, QRectF(x - canvas.Sizes.BW, y, 2 * canvas.Sizes.BW, bh), Qt::AlignCenter, text);
}

void DrawFlowTryShape(FlowCanvas& canvas, const QString& text, bool collapsed, TryShape shape) {
  const double x = canvas.X, bw = canvas.Sizes.BW, bh = canvas.Sizes.BH, sv = canvas.Sizes.SV;
  const double top = canvas.TryTop(shape);
  // Each shape starts at its connector's top (x, top + BH). Head's right edge slants in by BH from
  // top to bottom. Part's right edge has a notch half BH deep at mid-height. End slants the other
  // way. The bar for a collapsed shape exists only for Part.
  switch (shape) {
    case TryShape::Head:
      DrawFlowLines(canvas, {{x, top + bh},
                             {x - bw, top + bh},
                             {x - bw, top},
                             {x + bw, top},
                             {x + bw - bh, top + bh},
                             {x, top + bh},
                             {x, top + bh + sv}});
      break;
    case TryShape::Part:
      DrawFlowLines(canvas, {{x, top + bh},
                             {x - bw, top + bh},
                             {x - bw, top},
                             {x + bw, top},
                             {x + bw - bh / 2, top + bh / 2},
                             {x + bw, top + bh},
                             {x, top + bh},
                             {x, top + bh + sv}});
      if (collapsed) DrawFlowLines(canvas, {{x - bw + kSideBarInset, top}, {x - bw + kSideBarInset, top + bh}});
      break;
    case TryShape::End:
      DrawFlowLines(canvas, {{x, top + bh},
                             {x - bw, top + bh},
                             {x - bw, top},
                             {x + bw - bh, top},
                             {x + bw, top + bh},
                             {x, top + bh},
                             {x, top + bh + sv}});
      break;
  }
  DrawFlowCaption(canvas, text, QRectF(x - bw, top, 2 * bw, bh));
}

void DrawFlowCaption(FlowCanvas& canvas, const QString& text, const QRectF& rect) {
  DrawText(canvas, canvas.Bold, rect, Qt::AlignCenter, text);
}

// This overwrites the canvas's current point. With SV 20 and BH 20, START's top is at 20 and its
// line runs from 40 to 60, one gap below it.
void DrawFlowTerminals(FlowCanvas& canvas, double x, double endY) {
  const ScaledSizes& s = canvas.Sizes;
  canvas.X = x;
  canvas.Y = s.SV;
  DrawFlowTerminal(canvas, "START");
  DrawFlowLines(canvas, {{x, double(s.SV) + s.BH}, {x, 2.0 * s.SV + s.BH}});
  canvas.Y = endY;
  DrawFlowTerminal(canvas, "END");
}
