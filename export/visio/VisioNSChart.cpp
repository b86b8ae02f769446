#include "VisioNSChart.h"

#include "ChartNumbers.h"
#include "ExportLayout.h"
#include "MessageSeam.h"
#include "NSPainting.h"

namespace {

// Each element of the NS chart walk as one shape routine.
class VisioNSTarget : public NSTarget {
 public:
  explicit VisioNSTarget(TForm_ExportVisio& form)
      : NSTarget(ComputeScaledSizes(form.Config), form.Config.Language), form_(form) {}

  void Lines(std::initializer_list<QPointF> points) override { AddVisioPolyline(form_, points); }
  void Label(const QString& text, double x, double y, double w, double h) override {
    AddVisioLabelRect(form_, text.toStdString(), x, y, w, h);
  }
  void Box(const QString& text, double x, double y, double w, double h) override {
    AddVisioNoFillBox(form_, text.toStdString(), x, y, w, h);
  }
  int YesWidth(XmlNode ifNode) override {
    NodeWHE whe;
    GetNodeWHE(ChildAt(ifNode, 0), whe);
    return whe.W;
  }

 private:
  TForm_ExportVisio& form_;
};

}  // namespace

void GetNodeWHE(XmlNode node, NodeWHE& whe) {
  if (!HasAttr(node, "W")) {
    platform::ShowMessage(std::string("Export to Visio Error when GetNodeWHE !\r") + node.name());
    return;
  }
  whe = {LayoutInt(node, "W"), LayoutInt(node, "H"), LayoutInt(node, "E")};
}

void WriteNSNodeVisio(TForm_ExportVisio& form, XmlNode node) {
  VisioNSTarget target(form);
  DrawNSNode(node, target);
}

void ExportNSChartToVisio(TForm_ExportVisio& form, XmlNode node, const std::string& fileName, TKxConfig config) {
  RequireChartLayout(node);
  const double cx = LayoutReal(node, "X") + LayoutReal(node, "W") / 2;
  StartVisioExport(form, config, cx);
  const ScaledSizes s = ComputeScaledSizes(config);
  const double top = LayoutReal(node, "Y") + LayoutReal(node, "H") + s.SV;
  AddVisioPolyline(form, {{cx, top - s.SV}, {cx, top}});
  AddVisioTerminal(form, "END", cx, top);
  WriteNSNodeVisio(form, node);
  FinishVisioExport(form, fileName);
}
