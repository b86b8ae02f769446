/*
 * Draws NS chart nodes through NSTarget. DrawNSNode reads each node's laid-out X, Y, W and H,
 * picks a code box, a caption box or the figure of its kind, and descends only into the children
 * of an expanded composite. NSDrawContext carries out the target's Lines, Label and Box on one
 * QPainter, with a line pen, a text pen and regular and bold fonts built from the settings. Lines
 * and text each set their pen before drawing because both use the same painter.
 */
#include "NSDrawing.h"

#include <QRectF>

#include "ChartNodes.h"
#include "ChartNumbers.h"
#include "ChartTerminal.h"
#include "ChartText.h"
#include "ColorToArgb.h"
#include "NSLayout.h"

namespace {

void DrawNSOutline(NSTarget& c, double x, double y, double w, double h) {
  // Five points, the last returning to the first, so the polyline closes the rectangle.
  c.Lines({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}});
}

// The figure of a node kind, in the node's rectangle (x, y, w, h); kinds without one draw nothing.
void DrawNSFigure(XmlNode node, int kind, NSTarget& c, double x, double y, double w, double h) {
  const double bh = c.Sizes.BH, sh = c.Sizes.SH;
  switch (kind) {
    // An if: a header band with diagonals from both top corners meeting at its bottom where the
    // yes branch ends. With yes width 60, w 200 and BH 30 they run from (x, y) to (x + 60, y + 30)
    // and back up to (x + 200, y); the caption is centred over twice the yes width, on the meeting
    // point.
    case 301: {
      const int yesWidth = c.YesWidth(node);
      c.Lines({{x, y}, {x + w, y}, {x + w, y + bh}, {x, y + bh}, {x, y}, {x + yesWidth, y + bh}, {x + w, y}});
      c.Label(ChartKindCaption(kind, c.Language), x, y, 2.0 * yesWidth, bh);
      return;
    }
    // Left side, top and right side, then a foot only SH long back along the bottom from the right
    // corner; the rest of the bottom stays open.
    case 501:
      c.Lines({{x, y + h}, {x, y}, {x + w, y}, {x + w, y + h}, {x + w - sh, y + h}});
      c.Label(ChartKindCaption(kind, c.Language), x, y, w, bh);
      return;
    // A foot SH long at the bottom left, the left side and the top, with the right side only as
    // deep as the header band.
    case 601:
      c.Lines({{x + sh, y + h}, {x, y + h}, {x, y}, {x + w, y}, {x + w, y + bh}});
      c.Label(ChartKindCaption(kind, c.Language), x, y, w, bh);
      return;
    // Mirrored below: a stub SH long on the top at the right, then right side, bottom and left
    // side, with the caption in the bottom band.
    case 701:
      c.Lines({{x + w - sh, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}});
      c.Label(ChartKindCaption(kind, c.Language), x, y + h - bh, w, bh);
      return;
    // A header band with a diagonal of BH in each corner, captioned with the kind followed by the
    // node's Name.
    case 801:
      DrawNSOutline(c, x, y, w, bh);
      c.Lines({{x, y}, {x + bh, y + bh}});
      c.Lines({{x + w, y}, {x + w - bh, y + bh}});
      c.Label(ChartKindCaption(kind, c.Language) + ' ' + ChartNodeText(node, "Name"), x, y, w, bh);
      return;
    case 804:
    case 805:
      // Both the header band and the whole rectangle are outlined, the band's lower edge dividing
      // the name from the body.
      DrawNSOutline(c, x, y, w, bh);
      DrawNSOutline(c, x, y, w, h);
      c.Label(ChartNodeText(node, "Name"), x, y, w, bh);
      return;
    case 901:
      DrawNSOutline(c, x, y, w, h);
      c.Label(ChartKindCaption(kind, c.Language), x, y, w, bh);
      return;
    case 903:
    case 906:
      // Only the right edge of the header band, then the closed rectangle below it, so the band
      // has no top, left or bottom edge.
      c.Lines({{x + w, y}, {x + w, y + bh}});
      c.Lines({{x, y + bh}, {x + w, y + bh}, {x + w, y + h}, {x, y + h}, {x, y + bh}});
      c.Label(ChartKindCaption(kind, c.Language), x, y, w, bh);
      return;
    default:
      return;
  }
}

}  // namespace

NSDrawContext::NSDrawContext(QPainter& painter, const TKxConfig& config, const ScaledSizes& sizes)
    : NSTarget(sizes, config.Language),
      Painter(painter),
      ChartPen(ToQColor(config.Color_Line), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin),
      TextPen(ToQColor(config.FontColor)),
      Regular(config.FontName, ChartFontPixelSize(config)),
      Bold(config.FontName, ChartFontPixelSize(config), true) {}

void NSDrawContext::Lines(std::initializer_list<QPointF> points) { DrawNSLines(*this, points); }
void NSDrawContext::Label(const QString& text, double x, double y, double w, double h) {
  DrawNSText(*this, text, true, x, y, w, h);
}
void NSDrawContext::Box(const QString& text, double x, double y, double w, double h) {
  DrawNSBox(*this, text, x, y, w, h);
}
// The yes width is the W of the first child, read as an integer.
int NSDrawContext::YesWidth(XmlNode ifNode) { return LayoutInt(ChildAt(ifNode, 0), "W"); }

void DrawNSLines(NSDrawContext& context, std::initializer_list<QPointF> points) {
  context.Painter.setPen(context.ChartPen);
  context.Painter.drawPolyline(std::data(points), int(points.size()));
}

void DrawNSText(NSDrawContext& context, const QString& text, bool bold, double x, double y, double w, double h) {
  context.Painter.setPen(context.TextPen);
  DrawChartText(context.Painter, bold ? context.Bold : context.Regular, QRectF(x, y, w, h), Qt::AlignCenter, text);
}

void DrawNSBox(NSDrawContext& context, const QString& text, double x, double y, double w, double h) {
  DrawNSOutline(context, x, y, w, h);
  DrawNSText(context, text, false, x, y, w, h);
}

void DrawNSTerminal(NSDrawContext& context, const QString& name, double cx, double top) {
  const double bw = context.Sizes.BW, bh = context.Sizes.BH;
  context.Painter.setPen(context.ChartPen);
  // The outline gets two thirds of BW rounded half to even: BW 80 gives 53.33, so 53.
  context.Painter.drawPath(ChartTerminalOutline(cx, top, RoundHalfEven(2.0 * bw / 3.0), bh));
  // The name is centred in a box 2 × BW wide around cx and BH high from top.
  DrawNSText(context, name, true, cx - bw, top, 2.0 * bw, bh);
}

void DrawNSNode(XmlNode node, NSTarget& context) {
  const double x = LayoutReal(node, "X"), y = LayoutReal(node, "Y");
  const double w = LayoutReal(node, "W"), h = LayoutReal(node, "H");
  const int kind = ChartNodeKind(node);
  // Only the Composite case breaks out of the switch; code boxes and caption boxes return, so
  // their children are never drawn.
  switch (NSFigureOf(node, kind)) {
    case NSFigure::CodeText:
      context.Box(ChartNodeText(node, "Text"), x, y, w, h);
      return;
    case NSFigure::Box:
      context.Box(ChartKindCaption(kind, context.Language), x, y, w, h);
      return;
    case NSFigure::Composite:
      DrawNSFigure(node, kind, context, x, y, w, h);
      break;
  }
  // Leaves and collapsed composites stop after their own figure.
  if (ChildCount(node) == 0 || !ChartNodeExpanded(node)) return;
  for (XmlNode child = FirstElement(node); child; child = NextElement(child)) DrawNSNode(child, context);
}
