// The NS chart writer of the Word export: the screen's NS chart walk, outlines with bold labels
// over them, and boxes for leaves and collapsed nodes.
#include <vector>

#include "ChartNodes.h"
#include "ChartNumbers.h"
#include "ChartText.h"
#include "ExportLayout.h"
#include "ExportWord.h"
#include "NSPainting.h"
#include "NodeKinds.h"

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
  explicit WordNSTarget(WordChart& chart)
      : NSTarget(ComputeScaledSizes(chart.Config), chart.Config.Language), chart_(chart) {}

  void Lines(std::initializer_list<QPointF> points) override {
    if (points.size() == 2) {
      held_.push_back({points.begin()[0], points.begin()[1]});
      return;
    }
    AddHeldLines();
    AddWordPolyline(chart_, points);
  }
  // The caption is the node's Name for a case item and its kind's caption for every other kind;
  // the label lies over the outline, not in the screen's text strip.
  void Label(const QString& text, double, double, double, double) override {
    AddWordLabelOverLast(chart_, (Kind == NodeKind::CaseItem ? text : ChartKindCaption(Kind, Language)).toStdString());
    AddHeldLines();
  }
  void Box(const QString& text, double x, double y, double w, double h) override {
    AddHeldLines();
    AddWordTextBox(chart_, text.toStdString(), false, x, y, w, h);
  }
  int YesWidth(XmlNode ifNode) override {
    int W = 0, H = 0, E = 0;
    GetNodeWHE(FirstElement(ifNode), W, H, E);
    return W;
  }

  void AddHeldLines() {
    for (const auto& [from, to] : held_) AddWordPolyline(chart_, {from, to});
    held_.clear();
  }

 private:
  WordChart& chart_;
  std::vector<std::pair<QPointF, QPointF>> held_;
};

}  // namespace

void WriteNSNodeWord(WordChart& chart, XmlNode node) {
  WordNSTarget target(chart);
  DrawNSNode(node, target);
  target.AddHeldLines();
}

void WriteNSChartWord(WordChart& chart, XmlNode node) {
  const ScaledSizes s = ComputeScaledSizes(chart.Config);
  const double x = LayoutReal(node, "X") + LayoutReal(node, "W") / 2;
  AddWordTerminal(chart, "START", x, s.SV);
  AddWordPolyline(chart, {{x, s.SV + s.BH}, {x, 2 * s.SV + s.BH}});
  const double y = LayoutReal(node, "Y") + LayoutReal(node, "H") + s.SV;
  AddWordPolyline(chart, {{x, y - s.SV}, {x, y}});
  AddWordTerminal(chart, "END", x, y);
  WriteNSNodeWord(chart, node);
}

void ExportNSChartToWord(XmlNode node, const std::string& fileName, TKxConfig settings) {
  RequireExportableChart(node, ComputeScaledSizes(settings));
  WordChart chart(settings);
  WriteNSChartWord(chart, node);
  SaveWordChart(chart, fileName);
}
