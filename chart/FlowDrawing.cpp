#include "FlowDrawing.h"

#include <cmath>

#include "ChartNodes.h"
#include "ChartNumbers.h"
#include "ChartText.h"
#include "FlowLayout.h"
#include "NodeKinds.h"

namespace {

void ReadCurrentValues(XmlNode node, FlowTarget& canvas) {
  canvas.X = LayoutReal(node, "X");
  canvas.Y = LayoutReal(node, "Y");
  canvas.E = LayoutReal(node, "E");
  canvas.W = LayoutReal(node, "W");
  canvas.H = LayoutReal(node, "H");
}

// The bottom of a child: its Y + H.
double Bottom(XmlNode child) { return LayoutReal(child, "Y") + LayoutReal(child, "H"); }

// A box at the current point with its connector down the gap below it.
void DrawConnectedBox(FlowTarget& c, const QString& text, bool sideBars) {
  c.Box(text, sideBars, c.X, c.Y);
  c.Lines({{c.X, c.Y + c.Sizes.BH}, {c.X, c.Y + c.Sizes.BH + c.Sizes.SV}});
}

void DrawIf(XmlNode node, FlowTarget& c) {
  const ScaledSizes& s = c.Sizes;
  const double X = c.X, Y = c.Y, H = c.H, xR = X - s.BW + c.W;
  XmlNode yes = ChildAt(node, 0), no = ChildAt(node, 1);
  c.Decision(ChartNodeText(node, "Name"), X, Y);
  c.Lines({{X, Y + 2 * s.BH}, {X, Y + 2 * s.BH + s.SV}});
  if (LayoutReal(no, "W") == -1) {
    c.Lines({{X + s.BW, Y + s.BH}, {xR, Y + s.BH}, {xR, Y + H - s.SV}, {X, Y + H - s.SV}, {X, Y + H}});
    c.Arrow(ArrowDirection::Down, {xR, Y + H / 2});
  } else {
    const double noX = LayoutReal(no, "X"), noY = LayoutReal(no, "Y");
    c.Lines({{X + s.BW, Y + s.BH}, {noX, Y + s.BH}, {noX, noY}});
    c.Lines({{noX, Bottom(no)}, {noX, Y + H - s.SV}, {X, Y + H - s.SV}, {X, Y + H}});
  }
  c.Lines({{X, Bottom(yes)}, {X, Y + H}});
}

void DrawFor(XmlNode node, FlowTarget& c) {
  const ScaledSizes& s = c.Sizes;
  const double X = c.X, Y = c.Y, H = c.H, xR = X - s.BW + c.W, xL = X - s.BW - c.E;
  c.ForShape(
      {{X - s.BW, Y}, {xR - s.SH - s.BH, Y}, {xR - s.SH, Y + s.BH / 2}, {xR - s.SH - s.BH, Y + s.BH},
       {X - s.BW, Y + s.BH}, {X - s.BW, Y}});
  c.Caption("for " + ChartNodeText(node, "Name"), QRectF(X - s.BW, Y, c.W - s.SH - s.BH / 2, s.BH));
  c.Lines({{X, Y + s.BH}, {X, Y + s.BH + s.SV}});
  c.Lines({{xR - s.SH, Y + s.BH / 2}, {xR, Y + s.BH / 2}, {xR, Y + H - s.SV}, {X, Y + H - s.SV}, {X, Y + H}});
  c.Arrow(ArrowDirection::Down, {xR, Y + H / 2});
  c.Lines({{X, Y + H - 3 * s.SV}, {X, Y + H - 2 * s.SV}, {xL, Y + H - 2 * s.SV}, {xL, Y + s.BH / 2}, {X - s.BW, Y + s.BH / 2}});
  c.Arrow(ArrowDirection::Up, {xL, Y + H / 2});
}

void DrawWhile(XmlNode node, FlowTarget& c) {
  const ScaledSizes& s = c.Sizes;
  const double X = c.X, Y = c.Y, H = c.H, xR = X - s.BW + c.W, xL = X - s.BW - c.E;
  c.Decision(ChartNodeText(node, "Name"), X, Y + s.SV);
  c.Lines({{X, Y + 2 * s.BH + s.SV}, {X, Y + 2 * s.BH + 2 * s.SV}});
  c.Lines({{X + s.BW, Y + s.BH + s.SV}, {xR, Y + s.BH + s.SV}, {xR, Y + H - s.SV}, {X, Y + H - s.SV}, {X, Y + H}});
  c.Arrow(ArrowDirection::Down, {xR, Y + H / 2});
  c.Lines({{X, Bottom(ChildAt(node, 0))}, {X, Y + H - 2 * s.SV}, {xL, Y + H - 2 * s.SV}, {xL, Y}, {X, Y}, {X, Y + s.SV}});
  c.Arrow(ArrowDirection::Up, {xL, Y + H / 2});
}

void DrawDoWhile(XmlNode node, FlowTarget& c) {
  const ScaledSizes& s = c.Sizes;
  const double X = c.X, Y = c.Y, H = c.H, xR = X - s.BW + c.W, xL = X - s.BW - c.E;
  const double D = Bottom(ChildAt(node, 0));
  c.Decision(ChartNodeText(node, "Name"), X, D);
  c.Lines({{X, D + 2 * s.BH}, {X, D + 2 * s.BH + s.SV}});
  const double exitY = Y + H - 3 * s.SV - s.BH;
  c.Lines({{X + s.BW, exitY}, {xR, exitY}, {xR, Y + H - s.SV}, {X, Y + H - s.SV}, {X, Y + H}});
  c.Arrow(ArrowDirection::Down, {xR, Y + H - 2 * s.SV - s.BH / 2});
  c.Lines({{X, Y + H - 3 * s.SV}, {X, Y + H - 2 * s.SV}, {xL, Y + H - 2 * s.SV}, {xL, Y}, {X, Y}, {X, Y + s.SV}});
  c.Arrow(ArrowDirection::Up, {xL, Y + (H - 2 * s.SV) / 2});
}

bool IsJump(int kind) { return InArray(kind, {1002, 1003, 1004, 1005}); }

// Each case item is a column under a diamond of its own; the switch's Y and H frame them all.
void DrawSwitch(XmlNode node, FlowTarget& c) {
  const ScaledSizes& s = c.Sizes;
  const double switchX = c.X, switchY = c.Y, switchH = c.H;
  const bool drawsFallThrough = InArray(c.Language, {2, 4});
  bool fallThrough = false;  // the previous column runs on into this one
  int index = 0;
  for (XmlNode item = FirstElement(node); item; item = NextElement(item), ++index) {
    ReadCurrentValues(item, c);
    const double x = c.X, y = c.Y, h = c.H, xl = x - s.BW - c.E, xr = x - s.BW + c.W;
    const bool last = !NextElement(item);
    c.Decision(ChartNodeText(item, "Name"), x, y - 2 * s.BH - 2 * s.SV);
    c.Lines({{x, y - 2 * s.SV}, {x, y}});
    if (fallThrough) {
      c.Lines({{x, y - s.SV}, {xl, y - s.SV}});
      fallThrough = false;
    }
    if (index > 0) c.Lines({{x - s.BW, y - s.BH - 2 * s.SV}, {xl, y - s.BH - 2 * s.SV}});
    if (!last) {
      c.Lines({{x + s.BW, y - s.BH - 2 * s.SV}, {xr + 2 * s.SH, y - s.BH - 2 * s.SV}});
      if (drawsFallThrough) {
        XmlNode lastChild = LastElement(item);
        if (!lastChild) {
          c.Lines({{x, y}, {xr + s.SH, y}, {xr + s.SH, y - s.SV}, {xr + 2 * s.SH, y - s.SV}});
          fallThrough = true;
        } else if (!IsJump(ChartNodeKind(lastChild))) {
          c.Lines({{x, y + h}, {xr + s.SH, y + h}, {xr + s.SH, y - s.SV}, {xr + 2 * s.SH, y - s.SV}});
          fallThrough = true;
        }
      }
    } else {
      c.Lines({{x, switchY + switchH - s.SV}, {switchX, switchY + switchH - s.SV}, {switchX, switchY + switchH}});
    }
    if (!fallThrough) c.Lines({{x, y + h}, {x, switchY + switchH - s.SV}});
    c.CaseFootArrow(x, y + h);
  }
}

// The figure of an expanded node (or of a case item, catch or finally in any state).
void DrawKindFigure(XmlNode node, int kind, FlowTarget& c) {
  switch (kind) {
    case 301:
      DrawIf(node, c);
      return;
    case 501:
      DrawFor(node, c);
      return;
    case 601:
      DrawWhile(node, c);
      return;
    case 701:
      DrawDoWhile(node, c);
      return;
    case 801:
      DrawSwitch(node, c);
      return;
    case 804:
    case 805:
      if (ChildCount(node) > 0 && !ChartNodeExpanded(node)) DrawConnectedBox(c, "... ...", true);
      return;
    case 901:
      c.Try(ChartKindCaption(901, c.Language), false, TryShape::Head);
      c.Try("TRY END", false, TryShape::End);
      return;
    case 903:
    case 906:
      c.Try(ChartKindCaption(kind, c.Language), !ChartNodeExpanded(node), TryShape::Part);
      return;
    default:
      return;  // the children's figures join up by themselves
  }
}

}  // namespace

void DrawFlowNode(XmlNode node, FlowTarget& c) {
  ReadCurrentValues(node, c);
  if (c.W == -1) return;
  const int kind = ChartNodeKind(node);
  switch (FlowFigureOf(node, kind)) {
    case FlowFigure::CodeText:
      c.CodeText(ChartNodeText(node, "Text"), c.X, c.Y, c.W, c.H - c.Sizes.SV);
      c.Lines({{c.X, c.Y + c.H - c.Sizes.SV}, {c.X, c.Y + c.H}});
      return;
    case FlowFigure::Box:
    case FlowFigure::EmptyBranch:  // widened when drawn on its own
      DrawConnectedBox(c, ChartKindCaption(kind, c.Language), false);
      return;
    case FlowFigure::Composite:
      DrawKindFigure(node, kind, c);
      if (ChildCount(node) == 0 || !ChartNodeExpanded(node)) return;
      for (XmlNode child = FirstElement(node); child; child = NextElement(child)) DrawFlowNode(child, c);
      return;
  }
}

void PaintFlowChart(XmlNode top, QImage& image, const TKxConfig& config, const ChartLayoutResult& layout) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  FlowCanvas canvas(painter, config, layout);
  const ScaledSizes& s = canvas.Sizes;
  const double x = LayoutReal(top, "X");
  canvas.X = x;
  canvas.Y = s.SV;
  DrawFlowTerminal(canvas, "START");
  DrawFlowLines(canvas, {{x, double(s.SV) + s.BH}, {x, 2.0 * s.SV + s.BH}});
  canvas.Y = std::nearbyint(LayoutReal(top, "Y")) + std::nearbyint(LayoutReal(top, "H"));
  DrawFlowTerminal(canvas, "END");
  DrawFlowNode(top, canvas);
}
