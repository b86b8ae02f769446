// The flowchart writer of the Word export: the screen's flowchart walk, each figure part as shapes.
#include "ChartNumbers.h"
#include "ExportFigures.h"
#include "ExportLayout.h"
#include "ExportWord.h"
#include "FlowPainting.h"

namespace {

// Each drawing primitive of the flowchart walk as one shape routine.
class WordFlowTarget : public FlowTarget {
 public:
  // The base walk gets the bare sizes from the chart's settings and the language for its captions.
  explicit WordFlowTarget(WordChart& chart)
      : FlowTarget(ComputeScaledSizes(chart.Config), chart.Config.Language), chart_(chart) {}

  // Plain lines and a shape's own lines both become polylines.
  void Lines(std::initializer_list<QPointF> points) override { AddWordPolyline(chart_, points); }
  void ForShape(std::initializer_list<QPointF> points) override { AddWordPolyline(chart_, points); }
  void Arrow(ArrowDirection direction, QPointF at) override {
    AddWordArrowHead(chart_, direction == ArrowDirection::Down, at.x(), at.y());
  }
  // Passes y lifted by kArrowHeadHalfLength above the foot; the head's tip then lies 3 points
  // below that y.
  void CaseFootArrow(double x, double foot) override { AddWordArrowHead(chart_, true, x, foot - kArrowHeadHalfLength); }
  void Decision(const QString& text, double x, double y) override { AddWordDecision(chart_, text.toStdString(), x, y); }
  void Box(const QString& text, bool sideBars, double x, double y) override {
    AddWordBox(chart_, text.toStdString(), sideBars, x, y);
  }
  void CodeText(const QString& text, double x, double y, double w, double h) override {
    AddWordDetailBox(chart_, text.toStdString(), x, y, w, h);
  }
  void Caption(const QString& text, const QRectF& rect) override {
    AddWordLabel(chart_, text.toStdString(), rect.left(), rect.top(), rect.width(), rect.height());
  }
  void Try(const QString& text, bool bar, TryShape shape) override {
    // The try shape's value goes on as the kind number that AddWordTryShape takes, at the walk's X
    // and the shape's top.
    AddWordTryShape(chart_, text.toStdString(), bar, X, TryTop(shape), int(shape));
  }

 private:
  WordChart& chart_;
};

}  // namespace

// Each call makes a fresh target over the same chart, so its shapes are added after those already
// there.
void WriteFlowNodeWord(WordChart& chart, XmlNode node) {
  WordFlowTarget target(chart);
  DrawFlowNode(node, target);
}

void WriteFlowChartWord(WordChart& chart, XmlNode node) {
  // The chart goes in first, so the START and END terminals and the connector lie on top of it.
  WriteFlowNodeWord(chart, node);
  const ScaledSizes s = ComputeScaledSizes(chart.Config);
  const double x = LayoutReal(node, "X");
  AddWordTerminal(chart, "START", x, s.SV);
  // The connector runs from START's bottom edge down one SV: with SV 20 and BH 30 it spans y 50 to
  // 70.
  AddWordPolyline(chart, {{x, s.SV + s.BH}, {x, 2 * s.SV + s.BH}});
  // END sits at the node's bottom edge, Y plus H, both read as integers.
  AddWordTerminal(chart, "END", x, LayoutInt(node, "Y") + LayoutInt(node, "H"));
}

void ExportFlowChartToWord(XmlNode node, const std::string& fileName, TKxConfig settings) {
  // The chart is checked before anything is built, so a failing chart writes no file.
  RequireExportableChart(node, ComputeScaledSizes(settings));
  WordChart chart(settings);
  WriteFlowChartWord(chart, node);
  SaveWordChart(chart, fileName);
}
