#include "NSLayout.h"

#include <algorithm>

#include "ChartFont.h"
#include "ChartNodes.h"
#include "ChartNumbers.h"
#include "CodeBox.h"

namespace {

TNSSize ReadNSSize(XmlNode node) { return {LayoutInt(node, "W"), LayoutInt(node, "H"), LayoutInt(node, "E")}; }

// Size of an expanded node with children, from its children's sizes.
void CombineNSChildren(XmlNode node, int kind, TNSSize first, const ChartLayoutContext& context, double& w, double& h) {
  const ScaledSizes& s = context.Sizes;
  switch (kind) {
    case 301: {
      TNSSize no = MeasureNSNode(ChildAt(node, 1), context);
      w = double(first.W) + no.W;
      h = std::max(first.H, no.H) + s.BH;
      return;
    }
    case 501:
    case 601:
    case 701:
      w = first.W + s.SH;
      h = first.H + s.BH;
      return;
    default:
      break;
  }
  long long widest = first.W, tallest = first.H, sumW = first.W, sumH = first.H;
  for (XmlNode child = NextElement(ChildAt(node, 0)); child; child = NextElement(child)) {
    TNSSize size = MeasureNSNode(child, context);
    widest = std::max<long long>(widest, size.W);
    tallest = std::max<long long>(tallest, size.H);
    sumW += size.W;
    sumH += size.H;
  }
  switch (kind) {
    case 801:
      w = double(sumW);
      h = tallest + s.BH;
      return;
    case 901:
      w = widest + s.SH;
      h = s.BH + sumH;
      return;
    case 804:
    case 805:
    case 903:
    case 906:
      w = double(widest);
      h = s.BH + sumH;
      return;
    default:
      w = double(widest);
      h = double(sumH);
  }
}

// Children stacked from offset below the node's top, each as wide as the column; the last one
// reaches the node's bottom.
void StackNSChildren(XmlNode node, double x, double y, double w, double h, float offset) {
  XmlNode last;
  for (XmlNode child = FirstElement(node); child; child = NextElement(child)) {
    SetLayoutNumber(child, "X", x);
    SetLayoutNumber(child, "Y", y + offset);
    SetLayoutNumber(child, "W", w);
    offset += float(LayoutReal(child, "H"));
    last = child;
  }
  if (last) SetLayoutNumber(last, "H", y + h - LayoutReal(last, "Y"));
}

void SetNSRect(XmlNode node, double x, double y, double w, double h) {
  SetLayoutNumber(node, "X", x);
  SetLayoutNumber(node, "Y", y);
  SetLayoutNumber(node, "W", w);
  SetLayoutNumber(node, "H", h);
}

}  // namespace

NSFigure NSFigureOf(XmlNode node, int kind) {
  if (IsHeaderKind(kind)) return NSFigure::Composite;
  if (ChildCount(node) == 0) return kind == 210 && ShowsDetailText(node) ? NSFigure::CodeText : NSFigure::Box;
  return ChartNodeExpanded(node) ? NSFigure::Composite : NSFigure::Box;
}

void ClearNSLayoutAttributes(XmlNode top) { ClearLayoutSizes(top); }

TNSSize MeasureNSNode(XmlNode node, const ChartLayoutContext& context) {
  if (HasAttr(node, "W")) return ReadNSSize(node);
  const ScaledSizes& s = context.Sizes;
  const int kind = ChartNodeKind(node);
  const int count = ChildCount(node);
  double w = 2.0f * s.BW, h = s.BH;
  const NSFigure figure = NSFigureOf(node, kind);
  if (figure == NSFigure::CodeText) {
    CodeBoxSize box = MeasureCodeBox(node, s, context.Measurer);
    w = box.W, h = box.H;
  } else if (figure == NSFigure::Composite) {
    TNSSize first;
    if (count > 0) first = MeasureNSNode(ChildAt(node, 0), context);
    if (IsCaseItem(kind) && (count == 0 || !ChartNodeExpanded(node))) {
      // A header row only.
    } else if (IsTryPart(kind) && (count == 0 || !ChartNodeExpanded(node))) {
      h = 2.0f * s.BH;  // also the size of an expanded catch or finally without children
    } else {
      RequireChartChildren(node, kind, count);
      CombineNSChildren(node, kind, first, context, w, h);
    }
  }
  SetLayoutNumber(node, "W", w);
  SetLayoutNumber(node, "H", h);
  SetLayoutNumber(node, "E", 0);
  return ReadNSSize(node);
}

void PlaceNSChildren(XmlNode node, const ChartLayoutContext& context) {
  if (ChildCount(node) == 0 || !ChartNodeExpanded(node)) return;
  const ScaledSizes& s = context.Sizes;
  const double x = LayoutReal(node, "X"), y = LayoutReal(node, "Y");
  const double w = LayoutReal(node, "W"), h = LayoutReal(node, "H");
  const int kind = ChartNodeKind(node);
  XmlNode first = ChildAt(node, 0);
  switch (kind) {
    case 301: {
      XmlNode no = ChildAt(node, 1);
      const double yesW = LayoutReal(first, "W");
      SetLayoutNumber(first, "X", x);
      SetLayoutNumber(first, "Y", y + s.BH);
      SetLayoutNumber(no, "X", x + yesW);
      SetLayoutNumber(no, "Y", LayoutReal(first, "Y"));
      SetLayoutNumber(first, "H", h - s.BH);
      SetLayoutNumber(no, "H", LayoutReal(first, "H"));
      SetLayoutNumber(no, "W", w - yesW);  // all widening goes to the no branch
      break;
    }
    case 501:
      SetNSRect(first, x, y + s.BH, w - s.SH, h - s.BH);
      break;
    case 601:
      SetNSRect(first, x + s.SH, y + s.BH, w - s.SH, h - s.BH);
      break;
    case 701:
      SetNSRect(first, x, y, w - s.SH, h - s.BH);
      break;
    case 801: {
      float left = float(x);
      XmlNode last;
      for (XmlNode item = first; item; item = NextElement(item)) {
        SetLayoutNumber(item, "X", left);
        SetLayoutNumber(item, "Y", y + s.BH);
        SetLayoutNumber(item, "H", h - s.BH);
        left += float(LayoutReal(item, "W"));
        last = item;
      }
      SetLayoutNumber(last, "W", x + w - LayoutReal(last, "X"));
      break;
    }
    case 804:
    case 805:
    case 903:
    case 906:
      StackNSChildren(node, x, y, w, h, s.BH);
      break;
    case 901:
      StackNSChildren(node, x + s.SH, y, w - s.SH, h, s.BH);
      break;
    default:
      StackNSChildren(node, x, y, w, h, 0.0f);
  }
  for (XmlNode child = first; child; child = NextElement(child)) PlaceNSChildren(child, context);
}

ChartLayoutResult LayoutNSChart(XmlNode top, const TKxConfig& config, TextMeasurer& measurer) {
  const ScaledSizes s = ComputeScaledSizes(config);
  measurer.SetFont(config.FontName, ChartFontPixelSize(config));
  const ChartLayoutContext context{s, measurer};
  ClearNSLayoutAttributes(top);
  MeasureNSNode(top, context);
  SetLayoutNumber(top, "X", s.SH);
  SetLayoutNumber(top, "Y", 2.0f * s.SV + s.BH);
  PlaceNSChildren(top, context);
  ChartLayoutResult result;
  result.Scale = config.Scale;
  result.BW = s.BW, result.BH = s.BH, result.SH = s.SH, result.SV = s.SV;
  result.ImageWidth = RoundHalfEven(LayoutReal(top, "W") + 2.0 * s.SH);
  result.ImageHeight = RoundHalfEven(LayoutReal(top, "H") + 2.0 * s.SV + 2.0 * (s.BH + s.SV));
  return result;
}
