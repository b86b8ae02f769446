// The flowchart writer of the Word export: the screen's flowchart walk, each figure part as shapes.
#include "ChartNumbers.h"
#include "ExportWord.h"
#include "FlowDrawing.h"

namespace {

// Each drawing primitive of the flowchart walk as one shape routine.
class WordFlowTarget : public FlowTarget {
 public:
  // Takes its sizes from ComputeScaledSizes, while the shape routines it calls size figures with
  // BareScaledSizes.
  explicit WordFlowTarget(TForm_ExportWord& form)
      : FlowTarget(ComputeScaledSizes(form.Config), form.Config.Language), form_(form) {}

  void Lines(std::initializer_list<QPointF> points) override { AddWordPolyline(form_, points); }
  void ForShape(std::initializer_list<QPointF> points) override { AddWordPolyline(form_, points); }
  void Arrow(ArrowDirection direction, QPointF at) override {
    AddWordArrowHead(form_, direction == ArrowDirection::Down, at.x(), at.y());
  }
  // 3 matches AddWordArrowHead's half length, so a downward tip lands exactly on foot.
  void CaseFootArrow(double x, double foot) override { AddWordArrowHead(form_, true, x, foot - 3); }
  void Decision(const QString& text, double x, double y) override { AddWordDecision(form_, text.toStdString(), x, y); }
  void Box(const QString& text, bool sideBars, double x, double y) override {
    AddWordBox(form_, text.toStdString(), sideBars, x, y);
  }
  void CodeText(const QString& text, double x, double y, double w, double h) override {
    AddWordDetailBox(form_, text.toStdString(), x, y, w, h);
  }
  void Caption(const QString& text, const QRectF& rect) override {
    AddWordLabel(form_, text.toStdString(), rect.left(), rect.top(), rect.width(), rect.height());
  }
  void Try(const QString& text, bool bar, TryShape shape) override {
    // AddWordTryShape takes x and y before kind, unlike the SVG routine's order.
    AddWordTryShape(form_, text.toStdString(), bar, X, TryTop(shape), int(shape));
  }

 private:
  TForm_ExportWord& form_;
};

}  // namespace

// A fresh target for each call, so nothing carries over between walks.
void WriteFlowNodeWord(TForm_ExportWord& form, XmlNode node) {
  WordFlowTarget target(form);
  DrawFlowNode(node, target);
}

// The chart's shapes are added first, and then START, its connector and END, so the terminals come
// last in shape order. The polyline list is flat: x, y pairs.
void WriteFlowChartWord(TForm_ExportWord& form, XmlNode node) {
  WriteFlowNodeWord(form, node);
  const ScaledSizes s = ComputeScaledSizes(form.Config);
  const double x = LayoutReal(node, "X");
  AddWordTerminal(form, "START", x, s.SV);
  AddWordPolyline(form, {x, s.SV + s.BH, x, 2 * s.SV + s.BH});
  AddWordTerminal(form, "END", x, LayoutInt(node, "Y") + LayoutInt(node, "H"));
}
