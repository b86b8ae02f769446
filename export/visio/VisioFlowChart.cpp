/*
 * Exports a laid-out flowchart as a Visio drawing by plugging Visio shape routines into the shared
 * flowchart walk. DrawFlowNode calls the primitives of a FlowTarget, and VisioFlowTarget turns
 * each one into a shape routine on the drawing it holds by reference. ExportFlowChartToVisio
 * checks the chart, starts the drawing with START, adds END below the chart, appends the walk's
 * shapes and saves, so the shapes reach the page in that z-order.
 */
#include "VisioFlowChart.h"

#include "ChartNumbers.h"
#include "ExportFigures.h"
#include "ExportLayout.h"
#include "FlowPainting.h"

namespace {

// Each drawing primitive of the flowchart walk as one shape routine.
class VisioFlowTarget : public FlowTarget {
 public:
  // The sizes are scaled from the drawing's own settings, so the walk and the shape routines use
  // the same bw, bh and sv.
  explicit VisioFlowTarget(visio::Drawing& drawing)
      : FlowTarget(ComputeScaledSizes(drawing.Config), drawing.Config.Language), drawing_(drawing) {}

  void Lines(std::initializer_list<QPointF> points) override { AddVisioPolyline(drawing_, points); }
  void ForShape(std::initializer_list<QPointF> points) override { AddVisioPolyline(drawing_, points); }
  void Arrow(ArrowDirection direction, QPointF at) override {
    AddVisioArrowHead(drawing_, direction == ArrowDirection::Down, at.x(), at.y());
  }
  void CaseFootArrow(double x, double foot) override {
    // The point is moved up by kArrowHeadHalfLength from the case foot before the down-pointing
    // head is added.
    AddVisioArrowHead(drawing_, true, x, foot - kArrowHeadHalfLength);
  }
  void Decision(const QString& text, double x, double y) override {
    AddVisioDecision(drawing_, text.toStdString(), x, y);
  }
  void Box(const QString& text, bool sideBars, double x, double y) override {
    AddVisioProcessBox(drawing_, text.toStdString(), sideBars, x, y, W, H);
  }
  void CodeText(const QString& text, double x, double y, double w, double h) override {
    AddVisioDetailBox(drawing_, text.toStdString(), x, y, w, h);
  }
  void Caption(const QString& text, const QRectF& rect) override {
    AddVisioLabel(drawing_, text.toStdString(), rect.left(), rect.top(), rect.width(), rect.height());
  }
  void Try(const QString& text, bool bar, TryShape shape) override {
    // The TRY shape is centred on the walk's X, with its top from TryTop for this shape; the
    // enum's integer value is passed as AddVisioTryShape's kind number.
    AddVisioTryShape(drawing_, text.toStdString(), bar, X, TryTop(shape), int(shape));
  }

 private:
  visio::Drawing& drawing_;
};

}  // namespace

void WriteFlowNodeVisio(visio::Drawing& drawing, XmlNode node) {
  VisioFlowTarget target(drawing);
  DrawFlowNode(node, target);
}

void ExportFlowChartToVisio(XmlNode node, const std::string& fileName, TKxConfig config) {
  // Runs first, so a chart without a layout or with an undrawable size throws before any shape is
  // built or any file is written.
  RequireExportableChart(node, ComputeScaledSizes(config));
  const double x = LayoutReal(node, "X");
  visio::Drawing drawing = StartVisioDrawing(config, x);
  // END's top is the chart's Y and H, each rounded half to even on its own; e.g. Y 10.5 and H 20.5
  // give 10 + 20 = 30, not the 31 that rounding their sum would give.
  AddVisioTerminal(drawing, "END", x, RoundHalfEven(LayoutReal(node, "Y")) + RoundHalfEven(LayoutReal(node, "H")));
  WriteFlowNodeVisio(drawing, node);
  SaveVisioDrawing(drawing, fileName);
}
