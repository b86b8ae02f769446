// The NS chart writer of the Word export: outlines of the screen figures with bold labels over
// them, and boxes for leaves and collapsed nodes.
#include "ChartNodes.h"
#include "ChartNumbers.h"
#include "ExportWord.h"
#include "NSLayout.h"
#include "NodeKinds.h"
#include "ScaledSizes.h"

namespace {

// W, H and E of a node that has a W attribute, each rounded halves to even; otherwise the outputs
// keep their values.
void GetNodeWHE(XmlNode node, int& W, int& H, int& E) {
  if (!HasAttr(node, "W")) return;
  W = LayoutInt(node, "W");
  H = LayoutInt(node, "H");
  E = LayoutInt(node, "E");
}

// WriteNSNodeWord with the sizes of one export.
class NSWordWriter {
 public:
  explicit NSWordWriter(TForm_ExportWord& form) : form_(form), s_(ComputeScaledSizes(form.Config)) {}

  void WriteNSNodeWord(XmlNode node);

 private:
  void Polyline(const std::vector<double>& coordinates) { AddWordPolyline(form_, coordinates); }
  void Label(const std::string& caption) { AddWordLabelOverLast(form_, caption); }
  void WriteFigure(XmlNode node, int kind, const std::string& caption, double X, double Y, double W, double H);

  TForm_ExportWord& form_;
  const ScaledSizes s_;
};

void NSWordWriter::WriteNSNodeWord(XmlNode node) {
  const float W = float(LayoutReal(node, "W"));
  if (W == -1) return;
  const float X = float(LayoutReal(node, "X")), Y = float(LayoutReal(node, "Y")), H = float(LayoutReal(node, "H"));
  const int kind = ChartNodeKind(node);
  const std::string caption = kind == 804 ? AttrTextOr(node, "Name", "") : ModeToKindName(kind, form_.Config.Language);
  switch (NSFigureOf(node, kind)) {
    case NSFigure::CodeText:
      AddWordTextBox(form_, AttrTextOr(node, "Text", ""), false, X, Y, W, H);
      return;
    case NSFigure::Box:
      AddWordTextBox(form_, caption, false, X, Y, W, H);
      return;
    case NSFigure::Composite:
      WriteFigure(node, kind, caption, X, Y, W, H);
      if (ChildCount(node) == 0 || !ChartNodeExpanded(node)) return;
      for (XmlNode child = FirstElement(node); child; child = NextElement(child)) WriteNSNodeWord(child);
      return;
  }
}

void NSWordWriter::WriteFigure(XmlNode node, int kind, const std::string& caption, double X, double Y, double W,
                               double H) {
  const double BH = s_.BH, SH = s_.SH;
  switch (kind) {
    case 301: {
      int yesW = 0, yesH = 0, yesE = 0;
      GetNodeWHE(FirstElement(node), yesW, yesH, yesE);
      Polyline({X, Y, X + W, Y, X + W, Y + BH, X, Y + BH, X, Y, X + yesW, Y + BH, X + W, Y});
      return Label(caption);
    }
    case 501:
      Polyline({X, Y + H, X, Y, X + W, Y, X + W, Y + H, X + W - SH, Y + H});
      return Label(caption);
    case 601:
      Polyline({X + SH, Y + H, X, Y + H, X, Y, X + W, Y, X + W, Y + BH});
      return Label(caption);
    case 701:
      Polyline({X + W - SH, Y, X + W, Y, X + W, Y + H, X, Y + H, X, Y});
      return Label(caption);
    case 801:
      Polyline({X, Y, X + W, Y, X + W, Y + BH, X, Y + BH, X, Y});
      Label(caption);
      Polyline({X, Y, X + BH, Y + BH});
      Polyline({X + W, Y, X + W - BH, Y + BH});
      return;
    case 804:
    case 805:
      Polyline({X, Y, X + W, Y, X + W, Y + BH, X, Y + BH, X, Y});
      Polyline({X, Y, X + W, Y, X + W, Y + H, X, Y + H, X, Y});
      return Label(caption);
    case 901:
      Polyline({X, Y, X + W, Y, X + W, Y + H, X, Y + H, X, Y});
      return Label(caption);
    case 903:
    case 906:
      Polyline({X + W, Y, X + W, Y + BH});
      Polyline({X, Y + BH, X + W, Y + BH, X + W, Y + H, X, Y + H, X, Y + BH});
      return Label(caption);
    default:
      return;  // the children fill the node
  }
}

}  // namespace

void WriteNSChartWord(TForm_ExportWord& form, XmlNode node) {
  const ScaledSizes s = ComputeScaledSizes(form.Config);
  const double x = LayoutReal(node, "X") + LayoutReal(node, "W") / 2;
  AddWordTerminal(form, "START", x, s.SV);
  AddWordPolyline(form, {x, s.SV + s.BH, x, 2 * s.SV + s.BH});
  const double y = LayoutReal(node, "Y") + LayoutReal(node, "H") + s.SV;
  AddWordPolyline(form, {x, y - s.SV, x, y});
  AddWordTerminal(form, "END", x, y);
  NSWordWriter(form).WriteNSNodeWord(node);
}
