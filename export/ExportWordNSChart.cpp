// The NS chart writer of the Word export: the screen's NS chart walk, outlines with bold labels
// over them, and boxes for leaves and collapsed nodes.
#include <vector>

#include "ChartNodes.h"
#include "ChartNumbers.h"
#include "ChartText.h"
#include "ExportWord.h"
#include "NSDrawing.h"

namespace {

// W, H and E of a node that has a W attribute, each rounded halves to even; otherwise the outputs
// keep their values.
void GetNodeWHE(XmlNode node, int& W, int& H, int& E) {
  if (!HasAttr(node, "W")) return;
  W = LayoutInt(node, "W");
  H = LayoutInt(node, "H");
  E = LayoutInt(node, "E");
}

// Each element of the NS chart walk as shapes. A figure's label covers the figure's last outline
// (a polyline of more than two points) and lies beneath the plain lines drawn after that outline,
// such as the switch's diagonals: two-point lines wait for the next outline, label or box.
class WordNSTarget : public NSTarget {
 public:
  explicit WordNSTarget(TForm_ExportWord& form)
      : NSTarget(ComputeScaledSizes(form.Config), form.Config.Language), form_(form) {}

  void Lines(std::initializer_list<QPointF> points) override {
    if (points.size() == 2) {
      held_.push_back({points.begin()[0], points.begin()[1]});
      return;
    }
    AddHeldLines();
    AddWordPolyline(form_, points);
  }
  // The caption is the node's Name for a case item and its kind's caption for every other kind;
  // the label lies over the outline, not in the screen's text strip.
  void Label(const QString& text, double, double, double, double) override {
    AddWordLabelOverLast(form_, (Kind == 804 ? text : ChartKindCaption(Kind, Language)).toStdString());
    AddHeldLines();
  }
  void Box(const QString& text, double x, double y, double w, double h) override {
    AddHeldLines();
    AddWordTextBox(form_, text.toStdString(), false, x, y, w, h);
  }
  int YesWidth(XmlNode ifNode) override {
    int W = 0, H = 0, E = 0;
    GetNodeWHE(FirstElement(ifNode), W, H, E);
    return W;
  }

  void AddHeldLines() {
    for (const auto& [from, to] : held_) AddWordPolyline(form_, {from, to});
    held_.clear();
  }

 private:
  TForm_ExportWord& form_;
  std::vector<std::pair<QPointF, QPointF>> held_;
};

}  // namespace

void WriteNSNodeWord(TForm_ExportWord& form, XmlNode node) {
  WordNSTarget target(form);
  DrawNSNode(node, target);
  target.AddHeldLines();
}

void WriteNSChartWord(TForm_ExportWord& form, XmlNode node) {
  const ScaledSizes s = ComputeScaledSizes(form.Config);
  const double x = LayoutReal(node, "X") + LayoutReal(node, "W") / 2;
  AddWordTerminal(form, "START", x, s.SV);
  AddWordPolyline(form, {x, s.SV + s.BH, x, 2 * s.SV + s.BH});
  const double y = LayoutReal(node, "Y") + LayoutReal(node, "H") + s.SV;
  AddWordPolyline(form, {x, y - s.SV, x, y});
  AddWordTerminal(form, "END", x, y);
  WriteNSNodeWord(form, node);
}
