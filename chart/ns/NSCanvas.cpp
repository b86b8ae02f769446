#include "NSCanvas.h"

#include <QRectF>

#include <span>

#include "AxisStroke.h"
#include "ChartNodes.h"
#include "ChartNumbers.h"
#include "ChartTerminal.h"
#include "ChartText.h"
#include "ColorToArgb.h"
#include "NSFigures.h"
#include "PixelGrid.h"

NSCanvas::NSCanvas(QPainter& painter, const TKxConfig& config, const ScaledSizes& sizes)
    : NSTarget(sizes, config.Language),
      Painter(painter),
      ChartPen(ToQColor(config.Color_Line), kNSLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin),
      TextPen(ToQColor(config.FontColor)),
      Regular(config.FontName, ChartFontPixelSize(config)),
      Bold(config.FontName, ChartFontPixelSize(config), true) {}

void NSCanvas::Lines(std::initializer_list<QPointF> points) { DrawNSLines(*this, points); }
void NSCanvas::Label(const QString& text, double x, double y, double w, double h) {
  DrawNSText(*this, text, true, x, y, w, h);
}
void NSCanvas::Box(const QString& text, double x, double y, double w, double h) {
  DrawNSBox(*this, text, x, y, w, h);
}
int NSCanvas::YesWidth(XmlNode ifNode) { return LayoutInt(ChildAt(ifNode, 0), "W"); }

void DrawNSLines(NSCanvas& context, std::initializer_list<QPointF> points) {
  // The 1-pixel pen joins no segments: runs along the axes are filled, slanted runs stroked.
  const std::span<const QPointF> all(std::data(points), points.size());
  for (size_t start = 0; start + 1 < all.size();) {
    const bool axis = IsAxisSegment(all[start], all[start + 1]);
    size_t end = start + 1;
    while (end + 1 < all.size() && IsAxisSegment(all[end], all[end + 1]) == axis) ++end;
    const std::span<const QPointF> run = all.subspan(start, end - start + 1);
    if (axis) {
      StrokeAxisPolyline(context.Painter, context.ChartPen.color(), context.ChartPen.widthF(), run);
    } else {
      StrokeChartPolyline(context.Painter, context.ChartPen, LineCentres(run, context.ChartPen.widthF()));
    }
    start = end;
  }
}

void DrawNSText(NSCanvas& context, const QString& text, bool bold, double x, double y, double w, double h) {
  context.Painter.setPen(context.TextPen);
  DrawChartText(context.Painter, bold ? context.Bold : context.Regular, QRectF(x, y, w, h), Qt::AlignCenter, text);
}

void DrawNSBox(NSCanvas& context, const QString& text, double x, double y, double w, double h) {
  ns_figures::DrawNSOutline(context, x, y, w, h);
  DrawNSText(context, text, false, x, y, w, h);
}

void DrawNSTerminal(NSCanvas& context, const QString& name, double cx, double top) {
  const double bw = context.Sizes.BW, bh = context.Sizes.BH;
  StrokeChartPath(context.Painter, context.ChartPen,
                  ChartTerminalOutline(cx, top, RoundHalfEven(2.0 * bw / 3.0), bh, context.ChartPen.widthF()));
  DrawNSText(context, name, true, cx - bw, top, 2.0 * bw, bh);
}

void DrawNSTerminals(NSCanvas& context, double x, double y, double w, double h) {
  const float bh = context.Sizes.BH, sv = context.Sizes.SV;
  const double cx = x + w / 2;
  DrawNSTerminal(context, "START", cx, sv);
  DrawNSLines(context, {{cx, sv + bh}, {cx, 2.0 * sv + bh}});
  const double endTop = y + h + sv;
  DrawNSLines(context, {{cx, endTop - sv}, {cx, endTop}});
  DrawNSTerminal(context, "END", cx, endTop);
}
