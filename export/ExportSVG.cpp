// The SVG export: the chart walks of the screen drawing, with the file's own shapes as their target.
#include "ExportSVG.h"

#include "ChartNumbers.h"
#include "ExportFigures.h"
#include "ExportFile.h"
#include "ExportLayout.h"
#include "FlowPainting.h"
#include "NSPainting.h"
#include "SvgFile.h"

namespace {

// Maps each primitive of the flowchart walk onto one SvgFile call; Lines and ForShape both become
// plain polylines.
struct SvgFlowTarget : FlowTarget {
  explicit SvgFlowTarget(SvgFile& svg) : FlowTarget(svg.Sizes(), svg.Config().Language), Svg(svg) {}
  SvgFile& Svg;

  void Lines(std::initializer_list<QPointF> points) override { Svg.AddSVGPolyline(points); }
  void ForShape(std::initializer_list<QPointF> points) override { Svg.AddSVGPolyline(points); }
  void Arrow(ArrowDirection direction, QPointF at) override {
    Svg.AddSVGArrowHead(direction == ArrowDirection::Down, at.x(), at.y());
  }
  // Passes a centre half an arrowhead length above foot, so that a downward tip drawn that far
  // below its centre, as ArrowHeadOutline places it, lands on foot.
  void CaseFootArrow(double x, double foot) override { Svg.AddSVGArrowHead(true, x, foot - kArrowHeadHalfLength); }
  void Decision(const QString& text, double x, double y) override { Svg.AddSVGDecision(text.toStdString(), x, y); }
  void Box(const QString& text, bool sideBars, double x, double y) override {
    Svg.AddSVGBox(text.toStdString(), sideBars, x, y);
  }
  void CodeText(const QString& text, double x, double y, double w, double h) override {
    Svg.AddSVGCodeBox(text.toStdString(), x, y, w, h);
  }
  void Caption(const QString& text, const QRectF& rect) override {
    Svg.AddSVGLabel(text.toStdString(), rect.left(), rect.top(), rect.width(), rect.height());
  }
  void Try(const QString& text, bool bar, TryShape shape) override {
    // The TryShape value goes through as the kind number, and the x is the target's current X.
    Svg.AddSVGTryShape(text.toStdString(), bar, int(shape), X, TryTop(shape));
  }
};

// The node's W, H and E as whole numbers; all 0 when the node has no W.
NodeWHE GetNodeWHE(XmlNode node) {
  // A null node or one without W gives all zeros, so an if node with no first child has a yes
  // width of 0.
  if (!node || !HasAttr(node, "W")) return {};
  return {LayoutInt(node, "W"), LayoutInt(node, "H"), LayoutInt(node, "E")};
}

struct SvgNSTarget : NSTarget {
  explicit SvgNSTarget(SvgFile& svg) : NSTarget(svg.Sizes(), svg.Config().Language), Svg(svg) {}
  SvgFile& Svg;

  void Lines(std::initializer_list<QPointF> points) override { Svg.AddSVGPolyline(points); }
  void Label(const QString& text, double x, double y, double w, double h) override {
    Svg.AddNSLabel(text.toStdString(), x, y, w, h);
  }
  void Box(const QString& text, double x, double y, double w, double h) override {
    Svg.AddNSCodeBox(text.toStdString(), x, y, w, h);
  }
  // The yes branch is the if node's child at index 0; its rounded W sets the split.
  int YesWidth(XmlNode ifNode) override { return GetNodeWHE(ChildAt(ifNode, 0)).W; }
};

constexpr const char* kSvgSuccess = "\r   ---   Export SVG successfully!   ---   \r";

}  // namespace

std::string FlowChartSVG(XmlNode node, const TKxConfig& config) {
  // The check runs with ComputeSvgSizes before SvgFile is built, so a chart without layout or with
  // a bad size throws before any output exists.
  RequireExportableChart(node, ComputeSvgSizes(config));
  SvgFile svg(node, config);
  const ScaledSizes& s = svg.Sizes();
  const double x = LayoutReal(node, "X");
  svg.AddSVGTerminal("START", x, s.SV);
  // Joins the bottom of START (SV + BH) to the chart's top at 2 SV + BH.
  svg.AddSVGPolyline({{x, s.SV + s.BH}, {x, 2 * s.SV + s.BH}});
  // Y and H are read as rounded integers here, while X is read as a real.
  svg.AddSVGTerminal("END", x, LayoutInt(node, "Y") + LayoutInt(node, "H"));
  SvgFlowTarget target(svg);
  DrawFlowNode(node, target);
  return svg.Bytes();
}

std::string NSChartSVG(XmlNode node, const TKxConfig& config) {
  RequireExportableChart(node, ComputeSvgSizes(config));
  SvgFile svg(node, config);
  const ScaledSizes& s = svg.Sizes();
  // NS charts hang on their centre line: X 10 and W 200 give 110.
  const double xc = LayoutReal(node, "X") + LayoutReal(node, "W") / 2;
  svg.AddSVGTerminal("START", xc, s.SV);
  svg.AddSVGPolyline({{xc, s.SV + s.BH}, {xc, 2 * s.SV + s.BH}});
  // END sits SV below the chart's bottom edge Y + H, and the next polyline bridges that gap.
  const double ye = LayoutReal(node, "Y") + LayoutReal(node, "H") + s.SV;
  svg.AddSVGPolyline({{xc, ye - s.SV}, {xc, ye}});
  svg.AddSVGTerminal("END", xc, ye);
  SvgNSTarget target(svg);
  DrawNSNode(node, target);
  return svg.Bytes();
}

void ExportFlowChartToSVG(XmlNode node, const std::string& fileName, TKxConfig config) {
  // An error from building or writing the file propagates and skips the success message.
  WriteExportFile(fileName, FlowChartSVG(node, config));
  ShowExportSuccess(kSvgSuccess);
}

void ExportNSChartToSVG(XmlNode node, const std::string& fileName, TKxConfig config) {
  WriteExportFile(fileName, NSChartSVG(node, config));
  ShowExportSuccess(kSvgSuccess);
}
