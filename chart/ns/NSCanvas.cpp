/*
 * Implements the NS chart's screen target, drawing lines, text, boxes and the START and END
 * terminals with one QPainter and the pen and fonts built from the settings. The NSTarget
 * overrides forward to free functions, so the terminal code and the figure code share the same
 * drawing. Each polyline is split into runs along the axes and slanted runs, and each kind of run
 * goes to its own stroking helper.
 */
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

NSCanvas::NSCanvas(QPainter& painter, const TKxConfig& config, const ChartLayoutResult& layout,
                   ChartTextLayouts& textLayouts)
    : NSTarget(UsedSizes(layout), config.Language),
      Painter(painter),
      TextLayouts(textLayouts),
      Pen(ToQColor(config.Color_Line), kNSLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin),
      TextPen(ToQColor(config.FontColor)),
      Regular(config.FontName, ChartFontPixelSize(config, layout.Scale)),
      Bold(config.FontName, ChartFontPixelSize(config, layout.Scale), true) {}

void NSCanvas::Lines(std::initializer_list<QPointF> points) { DrawNSLines(*this, points); }
void NSCanvas::Label(const QString& text, double x, double y, double w, double h) {
  DrawNSText(*this, text, true, x, y, w, h);
}
void NSCanvas::Box(const QString& text, double x, double y, double w, double h) { DrawNSBox(*this, text, x, y, w, h); }
int NSCanvas::YesWidth(XmlNode ifNode) { return LayoutInt(ChildAt(ifNode, 0), "W"); }

void DrawNSLines(NSCanvas& canvas, std::initializer_list<QPointF> points) {
  // The 1-pixel pen joins no segments: runs along the axes are filled, slanted runs stroked.
  const std::span<const QPointF> all(std::data(points), points.size());
  // Fewer than two points draw nothing. For A, B, C, D with AB and BC horizontal and CD slanted,
  // the first run is A to C; start then moves to C and the next run is C to D. Runs share their
  // end point, so the line stays joined.
  for (size_t start = 0; start + 1 < all.size();) {
    const bool axis = IsAxisSegment(all[start], all[start + 1]);
    size_t end = start + 1;
    while (end + 1 < all.size() && IsAxisSegment(all[end], all[end + 1]) == axis) ++end;
    const std::span<const QPointF> run = all.subspan(start, end - start + 1);
    if (axis) {
      StrokeAxisPolyline(canvas.Painter, canvas.Pen.color(), canvas.Pen.widthF(), run);
    } else {
      StrokeChartPolyline(canvas.Painter, canvas.Pen, run);
    }
    start = end;
  }
}

void DrawNSText(NSCanvas& canvas, const QString& text, bool bold, double x, double y, double w, double h) {
  canvas.Painter.setPen(canvas.TextPen);
  DrawChartText(canvas.Painter, bold ? canvas.Bold : canvas.Regular, QRectF(x, y, w, h), Qt::AlignCenter, text,
                canvas.TextLayouts);
}

void DrawNSBox(NSCanvas& canvas, const QString& text, double x, double y, double w, double h) {
  ns_figures::DrawNSOutline(canvas, x, y, w, h);
  DrawNSText(canvas, text, false, x, y, w, h);
}

void DrawNSTerminal(NSCanvas& canvas, const QString& name, double cx, double top) {
  const double bw = canvas.Sizes.BW, bh = canvas.Sizes.BH;
  StrokeChartPath(canvas.Painter, canvas.Pen,
                  ChartTerminalOutline(cx, top, RoundHalfEven(2.0 * bw / 3.0), bh, canvas.Pen.widthF(),
                                       DeviceRatio(canvas.Painter)));
  // The name is centred in a box 2 BW wide and BH high, centred on cx.
  DrawNSText(canvas, name, true, cx - bw, top, 2.0 * bw, bh);
}

void DrawNSTerminals(NSCanvas& canvas, double x, double y, double w, double h) {
  const float bh = canvas.Sizes.BH, sv = canvas.Sizes.SV;
  const double cx = x + w / 2;
  // START spans SV to SV + BH; its connector runs on to 2 SV + BH, the top node's top. With SV 10
  // and BH 20, that is 10 to 30, then 30 to 40.
  DrawNSTerminal(canvas, "START", cx, sv);
  DrawNSLines(canvas, {{cx, sv + bh}, {cx, 2.0 * sv + bh}});
  // END sits SV below the figure's bottom, and its connector fills that gap: a bottom at 200 with
  // SV 10 gives a connector from 200 to 210 and END from 210.
  const double endTop = y + h + sv;
  DrawNSLines(canvas, {{cx, endTop - sv}, {cx, endTop}});
  DrawNSTerminal(canvas, "END", cx, endTop);
}
