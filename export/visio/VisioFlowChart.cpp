#include "VisioFlowChart.h"

#include "ChartNumbers.h"
#include "ExportLayout.h"
#include "FlowPainting.h"

namespace {

// Each drawing primitive of the flowchart walk as one shape routine.
class VisioFlowTarget : public FlowTarget {
 public:
  explicit VisioFlowTarget(TForm_ExportVisio& form)
      : FlowTarget(ComputeScaledSizes(form.Config), form.Config.Language), form_(form) {}

  void Lines(std::initializer_list<QPointF> points) override { AddVisioPolyline(form_, points); }
  void ForShape(std::initializer_list<QPointF> points) override { AddVisioPolyline(form_, points); }
  void Arrow(ArrowDirection direction, QPointF at) override {
    AddVisioArrowHead(form_, direction == ArrowDirection::Down, at.x(), at.y());
  }
  void CaseFootArrow(double x, double foot) override { AddVisioArrowHead(form_, true, x, foot - 3); }
  void Decision(const QString& text, double x, double y) override { AddVisioDecision(form_, text.toStdString(), x, y); }
  void Box(const QString& text, bool sideBars, double x, double y) override {
    AddVisioProcessBox(form_, text.toStdString(), sideBars, x, y, W, H);
  }
  void CodeText(const QString& text, double x, double y, double w, double h) override {
    AddVisioDetailBox(form_, text.toStdString(), x, y, w, h);
  }
  void Caption(const QString& text, const QRectF& rect) override {
    AddVisioLabel(form_, text.toStdString(), rect.left(), rect.top(), rect.width(), rect.height());
  }
  void Try(const QString& text, bool bar, TryShape shape) override {
    AddVisioTryShape(form_, text.toStdString(), bar, X, TryTop(shape), int(shape));
  }

 private:
  TForm_ExportVisio& form_;
};

}  // namespace

void WriteFlowNodeVisio(TForm_ExportVisio& form, XmlNode node) {
  VisioFlowTarget target(form);
  DrawFlowNode(node, target);
}

void ExportFlowChartToVisio(TForm_ExportVisio& form, XmlNode node, const std::string& fileName, TKxConfig config) {
  RequireChartLayout(node);
  const double x = LayoutReal(node, "X");
  StartVisioExport(form, config, x);
  AddVisioTerminal(form, "END", x, RoundHalfEven(LayoutReal(node, "Y")) + RoundHalfEven(LayoutReal(node, "H")));
  WriteFlowNodeVisio(form, node);
  FinishVisioExport(form, fileName);
}
