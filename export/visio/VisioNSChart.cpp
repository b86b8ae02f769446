/*
 * Exports a laid-out NS chart as a Visio drawing. DrawNSNode walks the node and calls the
 * primitives of an NSTarget, which VisioNSTarget turns into shape routines on the drawing it holds
 * by reference. The export centres START and END on the chart's horizontal middle, joins END to
 * the chart's bottom with a line of length SV, then appends the walk's shapes and saves.
 */
#include "VisioNSChart.h"

#include "ChartNumbers.h"
#include "ExportLayout.h"
#include "MessageSeam.h"
#include "NSPainting.h"

namespace {

// Each element of the NS chart walk as one shape routine.
class VisioNSTarget : public NSTarget {
 public:
  explicit VisioNSTarget(visio::Drawing& drawing)
      : NSTarget(ComputeScaledSizes(drawing.Config), drawing.Config.Language), drawing_(drawing) {}

  void Lines(std::initializer_list<QPointF> points) override { AddVisioPolyline(drawing_, points); }
  void Label(const QString& text, double x, double y, double w, double h) override {
    AddVisioLabelRect(drawing_, text.toStdString(), x, y, w, h);
  }
  void Box(const QString& text, double x, double y, double w, double h) override {
    AddVisioNoFillBox(drawing_, text.toStdString(), x, y, w, h);
  }
  // The yes branch's width is the laid-out W of the if node's first child; when that child has no
  // W, GetNodeWHE leaves whe as declared, and that W is returned.
  int YesWidth(XmlNode ifNode) override {
    NodeWHE whe;
    GetNodeWHE(ChildAt(ifNode, 0), whe);
    return whe.W;
  }

 private:
  visio::Drawing& drawing_;
};

}  // namespace

void GetNodeWHE(XmlNode node, NodeWHE& whe) {
  // A node without W has no layout; the message names its element, and the early return skips
  // reading H and E.
  if (!HasAttr(node, "W")) {
    platform::ShowMessage(std::string("Export to Visio Error when GetNodeWHE !\r") + node.name());
    return;
  }
  whe = {LayoutInt(node, "W"), LayoutInt(node, "H"), LayoutInt(node, "E")};
}

void WriteNSNodeVisio(visio::Drawing& drawing, XmlNode node) {
  VisioNSTarget target(drawing);
  DrawNSNode(node, target);
}

void ExportNSChartToVisio(XmlNode node, const std::string& fileName, TKxConfig config) {
  const ScaledSizes s = ComputeScaledSizes(config);
  RequireExportableChart(node, s);
  // cx is the chart's horizontal centre; e.g. X 40 and W 300 give 190.
  const double cx = LayoutReal(node, "X") + LayoutReal(node, "W") / 2;
  visio::Drawing drawing = StartVisioDrawing(config, cx);
  // top is where END begins, SV below the chart's bottom; e.g. Y 20, H 500 and SV 30 give 550, so
  // the connector runs from 520 to 550.
  const double top = LayoutReal(node, "Y") + LayoutReal(node, "H") + s.SV;
  AddVisioPolyline(drawing, {{cx, top - s.SV}, {cx, top}});
  AddVisioTerminal(drawing, "END", cx, top);
  WriteNSNodeVisio(drawing, node);
  SaveVisioDrawing(drawing, fileName);
}
