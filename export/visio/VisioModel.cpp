#include "VisioModel.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "ChartNumbers.h"
#include "ExportFile.h"
#include "VisioPackage.h"

namespace visio {

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// A decimal number with a full stop, an optional exponent and nothing else.
std::optional<double> ParseNumber(std::string_view text) {
  const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
  });
  if (!digits) return std::nullopt;
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string CellName(int section, int row, int cell) {
  return std::to_string(section) + "," + std::to_string(row) + "," + std::to_string(cell);
}

}  // namespace

std::string FormulaNumber(double value) { return FormatLayoutNumber(value); }

void Cell::SetFormulaU(const std::string& formula) {
  const bool size = section_ == 3;
  std::string_view number = formula;
  if (size) {
    if (!number.ends_with(" pt")) number = {};
    else number.remove_suffix(3);
  }
  const std::optional<double> value = ParseNumber(number);
  if (!value)
    throw VisioError("Visio refuses the formula \"" + formula + "\" of cell " + CellName(section_, row_, cell_) + ": " +
                     (size ? "not a number with a full stop followed by \" pt\"" : "not a number with a full stop"));
  if (size) {
    shape_.CharSize = formula;
    shape_.CharSizePoints = *value;
    return;
  }
  if (row_ == 2) shape_.LinePattern = int(*value);
  else if (row_ == 3) shape_.FillPattern = int(*value);
  else if (cell_ == 0) shape_.PinX = *value;
  else if (cell_ == 1) shape_.PinY = *value;
  else if (cell_ == 2) shape_.Width = *value;
  else shape_.Height = *value;
}

Shape::Shape(Kind kind, double pinX, double pinY, double width, double height, std::vector<GeometryRow> geometry,
             const Master* master)
    : ShapeKind(kind),
      FromMaster(master),
      PinX(pinX),
      PinY(pinY),
      Width(width),
      Height(height),
      Geometry(std::move(geometry)) {}

Cell Shape::CellsSRC(int section, int row, int cell) {
  const bool known = (section == 1 && row == 1 && cell >= 0 && cell <= 3) || (section == 1 && row == 2 && cell == 2) ||
                     (section == 1 && row == 3 && cell == 2) || (section == 3 && row == 0 && cell == 7);
  if (!known) throw VisioError("Visio shape cell " + CellName(section, row, cell) + " is not one this drawing model keeps");
  return Cell(*this, section, row, cell);
}

int Shapes::Count() const { return int(page_.Items.size()); }

Shape& Shapes::Item(int number) {
  if (number < 1 || number > Count())
    throw VisioError("Visio page has no shape " + std::to_string(number) + " (it holds " + std::to_string(Count()) + ")");
  return *page_.Items[size_t(number - 1)];
}

void Page::Drop(const Master& master, double x, double y) {
  Items.push_back(std::make_unique<Shape>(Shape::Kind::MasterInstance, x, y, master.Width, master.Height,
                                          master.Geometry, &master));
}

void Page::DrawRectangle(double x1, double y1, double x2, double y2) {
  Items.push_back(std::make_unique<Shape>(Shape::Kind::Rectangle, (x1 + x2) / 2, (y1 + y2) / 2, std::fabs(x2 - x1),
                                          std::fabs(y2 - y1), RectangleGeometry()));
}

void Page::DrawLine(double x1, double y1, double x2, double y2) {
  const double left = std::min(x1, x2), bottom = std::min(y1, y2);
  const double width = std::fabs(x2 - x1), height = std::fabs(y2 - y1);
  Items.push_back(std::make_unique<Shape>(Shape::Kind::Line, left + width / 2, bottom + height / 2, width, height,
                                          LineGeometry(x1 - left, y1 - bottom, x2 - left, y2 - bottom, width, height)));
}

void Window::Select(Shape& shape, int flags) {
  if (flags != 2) throw VisioError("Visio selection flag " + std::to_string(flags) + " is not one this drawing model knows");
  // Shapes are mostly selected just after they were added: look from the newest backward.
  const bool onPage = std::any_of(page_.Items.rbegin(), page_.Items.rend(), [&](auto& item) { return item.get() == &shape; });
  if (!onPage) throw VisioError("Visio can only select a shape of the window's page");
  if (std::find(selection_.Selected.begin(), selection_.Selected.end(), &shape) == selection_.Selected.end())
    selection_.Selected.push_back(&shape);
}

void Selection::Group() {
  if (Selected.empty()) throw VisioError("Visio cannot group an empty selection");
  double left = std::numeric_limits<double>::infinity(), bottom = left, right = -left, top = -left;
  for (const Shape* shape : Selected) {
    left = std::min(left, shape->PinX - shape->Width / 2);
    right = std::max(right, shape->PinX + shape->Width / 2);
    bottom = std::min(bottom, shape->PinY - shape->Height / 2);
    top = std::max(top, shape->PinY + shape->Height / 2);
  }
  auto group = std::make_unique<Shape>(Shape::Kind::Group, (left + right) / 2, (bottom + top) / 2, right - left,
                                       top - bottom, std::vector<GeometryRow>{});
  // Only the page from the lowest selected shape on changes; groups are mostly made of the newest.
  auto& items = page_.Items;
  size_t first = items.size(), found = 0;
  while (found < Selected.size() && first > 0)
    if (std::find(Selected.begin(), Selected.end(), items[--first].get()) != Selected.end()) ++found;
  std::vector<std::unique_ptr<Shape>> rest;
  size_t topmost = 0;  // where the group goes among the shapes that stay: where its topmost member stood
  for (size_t i = first; i < items.size(); ++i) {
    if (std::find(Selected.begin(), Selected.end(), items[i].get()) == Selected.end()) {
      rest.push_back(std::move(items[i]));
      continue;
    }
    items[i]->PinX -= left;
    items[i]->PinY -= bottom;
    group->Members.push_back(std::move(items[i]));
    topmost = rest.size();
  }
  rest.insert(rest.begin() + std::ptrdiff_t(topmost), std::move(group));
  items.resize(first);
  for (auto& item : rest) items.push_back(std::move(item));
  Selected.clear();
}

const Master& Masters::ItemU(const std::string& nameU) const {
  for (const Master& master : masters_)
    if (master.NameU == nameU) return master;
  throw VisioError("Visio stencil has no master \"" + nameU + "\"");
}

Document::Document(std::string name, bool stencil) : name_(std::move(name)), stencil_(stencil) {}

Masters Document::GetMasters() const {
  static const std::vector<Master> none;
  return Masters(stencil_ ? StencilMasters() : none);
}

void Document::SaveAsEx(const std::string& fileName, int flags) {
  if (stencil_) throw VisioError("Visio cannot save the stencil " + name_ + " as a drawing");
  if (flags != 0) throw VisioError("Visio save flag " + std::to_string(flags) + " is not one this drawing model knows");
  WriteExportFile(fileName, BuildVsdxPackage(FirstPage));
}

void Documents::AddEx(const std::string& templateName, int flags, int languageFlags) {
  if (Lower(templateName) != kTemplateName)
    throw VisioError("Visio cannot open the template \"" + templateName + "\"");
  if (flags != 0 || languageFlags != 4)
    throw VisioError("Visio template flags " + std::to_string(flags) + ", " + std::to_string(languageFlags) +
                     " are not ones this drawing model knows");
  Items.push_back(std::make_unique<Document>("Drawing" + std::to_string(Items.size() + 1), false));
  const bool stencilOpen = std::any_of(Items.begin(), Items.end(), [](auto& d) { return d->Name() == kStencilName; });
  if (!stencilOpen) Items.push_back(std::make_unique<Document>(kStencilName, true));
}

Document& Documents::Item(const std::string& name) {
  for (auto& document : Items)
    if (Lower(document->Name()) == Lower(name)) return *document;
  throw VisioError("Visio has no open document \"" + name + "\"");
}

Document& Application::ActiveDocument() {
  for (auto it = documents_.Items.rbegin(); it != documents_.Items.rend(); ++it)
    if ((*it)->Name() != kStencilName) return **it;
  throw VisioError("Visio has no drawing open");
}

Window& Application::ActiveWindow() {
  Page& page = ActiveDocument().FirstPage;
  if (windowPage_ != &page) {
    window_ = std::make_unique<Window>(page);
    windowPage_ = &page;
  }
  return *window_;
}

void Application::Quit() {
  window_.reset();
  windowPage_ = nullptr;
  documents_.Items.clear();
}

}  // namespace visio
