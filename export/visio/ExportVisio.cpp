#include "ExportVisio.h"

#include <vector>

#include "ChartNumbers.h"
#include "ExportFigures.h"
#include "ExportFile.h"
#include "ExportLayout.h"
#include "ScaledSizes.h"

using visio::FormulaNumber;

namespace {

double PageX(double x) { return x / 100; }
double PageY(double y) { return 8.4 - y / 100; }

visio::Window& ActiveWindow(TForm_ExportVisio& form) { return form.Visio->ActiveWindow(); }

visio::Shapes PageShapes(TForm_ExportVisio& form) { return ActiveWindow(form).GetPage().GetShapes(); }

visio::Shape& LastShape(TForm_ExportVisio& form) {
  visio::Shapes shapes = PageShapes(form);
  return shapes.Item(shapes.Count());
}

const visio::Master& StencilMaster(TForm_ExportVisio& form, const char* nameU) {
  return form.Visio->GetDocuments().Item(visio::kStencilName).GetMasters().ItemU(nameU);
}

// Groups the last count shapes of the page into one.
void GroupLastShapes(TForm_ExportVisio& form, int count) {
  visio::Window& window = ActiveWindow(form);
  window.DeselectAll();
  visio::Shapes shapes = window.GetPage().GetShapes();
  const int newest = shapes.Count();
  for (int i = 0; i < count; ++i) window.Select(shapes.Item(newest - i), 2);
  window.GetSelection().Group();
}

}  // namespace

TForm_ExportVisio Form_ExportVisio;

void StartVisioExport(TForm_ExportVisio& form, const TKxConfig& config, double x) {
  form.Visio = std::make_unique<visio::Application>();
  form.Visio->GetDocuments().AddEx(visio::kTemplateName, 0, 4);
  form.Config = config;
  const ScaledSizes s = ComputeScaledSizes(config);
  AddVisioTerminal(form, "START", x, s.SV);
  AddVisioPolyline(form, {{x, double(s.SV) + s.BH}, {x, 2.0 * s.SV + s.BH}});
}

void FinishVisioExport(TForm_ExportVisio& form, const std::string& fileName) {
  form.Visio->ActiveDocument().SaveAsEx(fileName, 0);
  form.Visio->Quit();
  ShowExportSuccess("\r   ---   Export VISIO successfully!   ---   \r");
}

void AddVisioShape(TForm_ExportVisio& form, int kind, double l, double t, double w, double h) {
  visio::Page& page = ActiveWindow(form).GetPage();
  if (kind == 2) page.Drop(StencilMaster(form, "Decision"), 3, 7);
  else page.DrawRectangle(1, 2, 3, 4);
  PlaceLastShape(form, l, t, w, h);
}

void PlaceLastShape(TForm_ExportVisio& form, double l, double t, double w, double h) {
  visio::Shape& shape = LastShape(form);
  shape.CellsSRC(1, 1, 0).SetFormulaU(FormulaNumber(PageX(l) + PageX(w) / 2));
  shape.CellsSRC(1, 1, 1).SetFormulaU(FormulaNumber(PageY(t) - (h / 100) / 2));
  shape.CellsSRC(1, 1, 2).SetFormulaU(FormulaNumber(w / 100));
  shape.CellsSRC(1, 1, 3).SetFormulaU(FormulaNumber(h / 100));
}

void SetLastShapeText(TForm_ExportVisio& form, const std::string& text) {
  if (PageShapes(form).Count() == 0) return;
  visio::Shape& shape = LastShape(form);
  shape.SetText(text);
  const TKxConfig& c = form.Config;
  shape.CellsSRC(3, 0, 7).SetFormulaU(std::to_string(RoundHalfEven(double(c.FontSize) * c.Scale * 0.7)) + " pt");
}

void HideLastShapeLine(TForm_ExportVisio& form) { LastShape(form).CellsSRC(1, 2, 2).SetFormulaU("0"); }

void HideLastShapeFill(TForm_ExportVisio& form) { LastShape(form).CellsSRC(1, 3, 2).SetFormulaU("0"); }

void AddVisioLine(TForm_ExportVisio& form, double x1, double y1, double x2, double y2) {
  ActiveWindow(form).GetPage().DrawLine(PageX(x1), PageY(y1), PageX(x2), PageY(y2));
}

void AddVisioPolyline(TForm_ExportVisio& form, std::initializer_list<QPointF> points) {
  if (points.size() < 2) throw visio::VisioError("A polyline needs at least two points");
  const std::vector<QPointF> p(points);
  for (size_t i = 1; i < p.size(); ++i) AddVisioLine(form, p[i - 1].x(), p[i - 1].y(), p[i].x(), p[i].y());
  GroupLastShapes(form, int(p.size()) - 1);
}

void AddVisioArrowHead(TForm_ExportVisio& form, bool down, double x, double y) {
  const double tip = down ? y + 3 : y - 3, base = down ? tip - 6 : tip + 6;
  AddVisioPolyline(form, {{x, tip}, {x - 1.5, base}, {x + 1.5, base}, {x, tip}, {x, base}});
  GroupLastShapes(form, 2);
}

void AddVisioTerminal(TForm_ExportVisio& form, const std::string& text, double x, double y) {
  const ScaledSizes s = BareScaledSizes(form.Config);
  ActiveWindow(form).GetPage().Drop(StencilMaster(form, "Start/End"), 3, 7);
  PlaceLastShape(form, x - s.BW / 2, y, s.BW, s.BH);
  SetLastShapeText(form, text);
}

void AddVisioDecision(TForm_ExportVisio& form, const std::string& text, double x, double y) {
  const ScaledSizes s = BareScaledSizes(form.Config);
  AddVisioShape(form, 2, x - s.BW, y, 2 * s.BW, 2 * s.BH);
  SetLastShapeText(form, text);
}

void AddVisioProcessBox(TForm_ExportVisio& form, const std::string& text, bool bars, double x, double y, double w,
                        double h) {
  const ScaledSizes s = BareScaledSizes(form.Config);
  AddVisioShape(form, 1, x - s.BW, y, w, h - s.SV);
  SetLastShapeText(form, text);
  if (!bars) return;
  AddVisioLine(form, x - s.BW + 5, y, x - s.BW + 5, y + h - s.SV);
  AddVisioLine(form, x + s.BW - 5, y, x + s.BW - 5, y + h - s.SV);
}

void AddVisioDetailBox(TForm_ExportVisio& form, const std::string& text, double x, double y, double w, double h) {
  AddVisioShape(form, 1, x - BareScaledSizes(form.Config).BW, y, w, h);
  SetLastShapeText(form, "\r\n" + text);
}

void AddVisioLabel(TForm_ExportVisio& form, const std::string& text, double l, double t, double w, double h) {
  AddVisioLabelRect(form, text, l, t, w, h);
}

void AddVisioTryShape(TForm_ExportVisio& form, const std::string& text, bool bar, double x, double y, int kind) {
  const ScaledSizes s = BareScaledSizes(form.Config);
  const double bw = s.BW, bh = s.BH;
  TryOutline(kind, x, y, bw, bh, [&form](std::initializer_list<QPointF> points) { AddVisioPolyline(form, points); });
  SetLastShapeText(form, text);
  if (kind == 1 && bar) AddVisioPolyline(form, {{x - bw + 5, y}, {x - bw + 5, y + bh}});
  AddVisioPolyline(form, {{x, y + bh}, {x, y + bh + s.SV}});
}

void AddVisioNoFillBox(TForm_ExportVisio& form, const std::string& text, double l, double t, double w, double h) {
  AddVisioShape(form, 1, l, t, w, h);
  HideLastShapeFill(form);
  SetLastShapeText(form, text);
}

void AddVisioLabelRect(TForm_ExportVisio& form, const std::string& text, double l, double t, double w, double h) {
  AddVisioShape(form, 1, l, t, w, h);
  HideLastShapeLine(form);
  HideLastShapeFill(form);
  SetLastShapeText(form, text);
}
