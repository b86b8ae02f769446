// The flowchart writer of the Word export: the screen figures, node kind by node kind, as shapes.
#include <cmath>

#include "ChartNodes.h"
#include "ChartNumbers.h"
#include "ExportWord.h"
#include "FlowLayout.h"
#include "NodeKinds.h"
#include "ScaledSizes.h"

namespace {

std::string NodeName(XmlNode node) { return AttrTextOr(node, "Name", ""); }

// The bottom of a child: its Y + H.
double Bottom(XmlNode child) { return LayoutReal(child, "Y") + LayoutReal(child, "H"); }

bool IsJump(int kind) { return InArray(kind, {1002, 1003, 1004, 1005}); }

// WriteFlowNodeWord with the sizes of one export and the values of the node being written.
class FlowWordWriter {
 public:
  explicit FlowWordWriter(TForm_ExportWord& form) : form_(form), s_(ComputeScaledSizes(form.Config)) {}

  void WriteFlowNodeWord(XmlNode node);

 private:
  void Load(XmlNode node) {
    W = float(LayoutReal(node, "W"));
    if (W == -1) return;  // an empty branch carries no more
    X = float(LayoutReal(node, "X"));
    Y = float(LayoutReal(node, "Y"));
    E = float(LayoutReal(node, "E"));
    H = float(LayoutReal(node, "H"));
  }
  void Line(double x0, double y0, double x1, double y1) { AddWordPolyline(form_, {x0, y0, x1, y1}); }
  void Arrow(bool down, double x, double y) { AddWordArrowHead(form_, down, x, y); }
  void ConnectedBox(const std::string& text, bool predefined) {
    AddWordBox(form_, text, predefined, X, Y);
    Line(X, Y + s_.BH, X, Y + s_.BH + s_.SV);
  }
  std::string Caption(int kind) const { return ModeToKindName(kind, form_.Config.Language); }
  void WriteFigure(XmlNode node, int kind);
  void WriteIf(XmlNode node);
  void WriteFor(XmlNode node);
  void WriteWhile(XmlNode node);
  void WriteDoWhile(XmlNode node);
  void WriteSwitch(XmlNode node);

  TForm_ExportWord& form_;
  const ScaledSizes s_;
  float X = 0, Y = 0, E = 0, W = 0, H = 0;
};

void FlowWordWriter::WriteFlowNodeWord(XmlNode node) {
  Load(node);
  if (W == -1) return;
  const int kind = ChartNodeKind(node);
  switch (FlowFigureOf(node, kind)) {
    case FlowFigure::CodeText:
      AddWordDetailBox(form_, AttrTextOr(node, "Text", ""), X, Y, W, H - s_.SV);
      Line(X, Y + H - s_.SV, X, Y + H);
      return;
    case FlowFigure::Box:
    case FlowFigure::EmptyBranch:
      ConnectedBox(Caption(kind), false);
      return;
    case FlowFigure::Composite:
      WriteFigure(node, kind);
      if (ChildCount(node) == 0 || !ChartNodeExpanded(node)) return;
      for (XmlNode child = FirstElement(node); child; child = NextElement(child)) WriteFlowNodeWord(child);
      return;
  }
}

void FlowWordWriter::WriteFigure(XmlNode node, int kind) {
  switch (kind) {
    case 301: return WriteIf(node);
    case 501: return WriteFor(node);
    case 601: return WriteWhile(node);
    case 701: return WriteDoWhile(node);
    case 801: return WriteSwitch(node);
    case 804:
    case 805:
      if (ChildCount(node) > 0 && !ChartNodeExpanded(node)) ConnectedBox("... ...", true);
      return;
    case 901:
      AddWordTryShape(form_, Caption(901), true, X, Y, 0);
      AddWordTryShape(form_, "TRY END", true, X, Y + H - s_.BH - s_.SV, 2);
      return;
    case 903:
    case 906:
      AddWordTryShape(form_, Caption(kind), !ChartNodeExpanded(node), X, Y, 1);
      return;
    default:
      return;  // the children's figures join up by themselves
  }
}

void FlowWordWriter::WriteIf(XmlNode node) {
  RequireChartChildren(node, 301, 2);
  const XmlNode yes = ChildAt(node, 0), no = ChildAt(node, 1);
  const float BW = s_.BW, BH = s_.BH, SV = s_.SV;
  AddWordDecision(form_, NodeName(node), X, Y);
  Line(X, Y + 2 * BH, X, Y + 2 * BH + SV);
  if (LayoutReal(no, "W") == -1) {
    AddWordPolyline(form_, {X + BW, Y + BH, X + W - BW, Y + BH, X + W - BW, Y + H - SV, X, Y + H - SV, X, Y + H});
    Arrow(true, X + W - BW, Y + H / 2);
  } else {
    const double noX = LayoutReal(no, "X"), noY = LayoutReal(no, "Y");
    AddWordPolyline(form_, {X + BW, Y + BH, noX, Y + BH, noX, noY});
    AddWordPolyline(form_, {noX, Bottom(no), noX, Y + H - SV, X, Y + H - SV, X, Y + H});
  }
  Line(X, Bottom(yes), X, Y + H);
}

void FlowWordWriter::WriteFor(XmlNode node) {
  const float BW = s_.BW, BH = s_.BH, SH = s_.SH, SV = s_.SV;
  const double xR = X + W - BW, xL = X - BW - E;
  AddWordPolyline(form_, {X - BW, Y, xR - SH - BH, Y, xR - SH, Y + BH / 2, xR - SH - BH, Y + BH, X - BW, Y + BH,
                          X - BW, Y});
  AddWordLabel(form_, "for " + NodeName(node), X - BW, Y, W - SH - BH / 2, BH);
  Line(X, Y + BH, X, Y + BH + SV);
  AddWordPolyline(form_, {xR - SH, Y + BH / 2, xR, Y + BH / 2, xR, Y + H - SV, X, Y + H - SV, X, Y + H});
  Arrow(true, xR, Y + H / 2);
  AddWordPolyline(form_, {X, Y + H - 3 * SV, X, Y + H - 2 * SV, xL, Y + H - 2 * SV, xL, Y + BH / 2, X - BW, Y + BH / 2});
  Arrow(false, xL, Y + H / 2);
}

void FlowWordWriter::WriteWhile(XmlNode node) {
  RequireChartChildren(node, 601, 1);
  const float BW = s_.BW, BH = s_.BH, SV = s_.SV;
  const double xR = X + W - BW, xL = X - BW - E;
  AddWordDecision(form_, NodeName(node), X, Y + SV);
  Line(X, Y + 2 * BH + SV, X, Y + 2 * BH + 2 * SV);
  AddWordPolyline(form_, {X + BW, Y + BH + SV, xR, Y + BH + SV, xR, Y + H - SV, X, Y + H - SV, X, Y + H});
  Arrow(true, xR, Y + H / 2);
  AddWordPolyline(form_, {X, Bottom(FirstElement(node)), X, Y + H - 2 * SV, xL, Y + H - 2 * SV, xL, Y, X, Y, X, Y + SV});
  Arrow(false, xL, Y + H / 2);
}

void FlowWordWriter::WriteDoWhile(XmlNode node) {
  RequireChartChildren(node, 701, 1);
  const float BW = s_.BW, BH = s_.BH, SV = s_.SV;
  const double xR = X + W - BW, xL = X - BW - E, D = Bottom(FirstElement(node));
  AddWordDecision(form_, NodeName(node), X, D);
  Line(X, D + 2 * BH, X, D + 2 * BH + SV);
  const double exitY = Y + H - 3 * SV - BH;
  AddWordPolyline(form_, {X + BW, exitY, xR, exitY, xR, Y + H - SV, X, Y + H - SV, X, Y + H});
  Arrow(true, xR, Y + H - 2 * SV - BH / 2);
  AddWordPolyline(form_, {X, Y + H - 3 * SV, X, Y + H - 2 * SV, xL, Y + H - 2 * SV, xL, Y, X, Y, X, Y + SV});
  Arrow(false, xL, Y + (H - 2 * SV) / 2);
}

// Each case item is a column under a diamond of its own; the switch's Y and H frame them all.
void FlowWordWriter::WriteSwitch(XmlNode node) {
  const float BW = s_.BW, BH = s_.BH, SH = s_.SH, SV = s_.SV;
  const double x0 = LayoutReal(node, "X"), y0 = LayoutReal(node, "Y"), h0 = LayoutReal(node, "H");
  const bool writesFallThrough = InArray(form_.Config.Language, {2, 4});
  bool fallThrough = false;  // the previous column runs on into this one
  for (XmlNode item = FirstElement(node); item; item = NextElement(item)) {
    Load(item);
    const double xl = X - BW - E, xr = X + W - BW;
    AddWordDecision(form_, NodeName(item), X, Y - 2 * BH - 2 * SV);
    Line(X, Y - 2 * SV, X, Y);
    if (fallThrough) Line(X, Y - SV, xl, Y - SV);
    fallThrough = false;
    if (item != FirstElement(node)) Line(X - BW, Y - BH - 2 * SV, xl, Y - BH - 2 * SV);
    if (NextElement(item)) {
      Line(X + BW, Y - BH - 2 * SV, xr + 2 * SH, Y - BH - 2 * SV);
      if (writesFallThrough) {
        const XmlNode lastChild = LastElement(item);
        if (!lastChild || !IsJump(ChartNodeKind(lastChild))) {
          const double from = lastChild ? Y + H : Y;
          AddWordPolyline(form_, {X, from, xr + SH, from, xr + SH, Y - SV, xr + 2 * SH, Y - SV});
          fallThrough = true;
        }
      }
    } else {
      AddWordPolyline(form_, {X, y0 + h0 - SV, x0, y0 + h0 - SV, x0, y0 + h0});
    }
    if (!fallThrough) Line(X, Y + H, X, y0 + h0 - SV);
    Arrow(true, X, Y + H - 3);
  }
}

}  // namespace

void WriteFlowChartWord(TForm_ExportWord& form, XmlNode node) {
  FlowWordWriter(form).WriteFlowNodeWord(node);
  const ScaledSizes s = ComputeScaledSizes(form.Config);
  const double x = LayoutReal(node, "X");
  AddWordTerminal(form, "START", x, s.SV);
  AddWordPolyline(form, {x, s.SV + s.BH, x, 2 * s.SV + s.BH});
  AddWordTerminal(form, "END", x, LayoutInt(node, "Y") + LayoutInt(node, "H"));
}
