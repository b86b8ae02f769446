// A drawing object model in the manner of Visio's automation: an application with its documents
// (a drawing made from the built-in flowchart template, which brings its stencil along), the
// active window with its page and selection, shapes with ShapeSheet cells and text. Members carry
// the automation names; numbers are inches, page y grows upward. Errors throw VisioError.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "VisioStencil.h"

namespace visio {

struct VisioError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Shape;

// One ShapeSheet cell of a shape, addressed by section, row and cell index.
class Cell {
 public:
  Cell(Shape& shape, int section, int row, int cell) : shape_(shape), section_(section), row_(row), cell_(cell) {}
  // Sets the cell's formula: a number with a full stop (the character size: such a number and
  // " pt"). Throws VisioError for any other text, leaving the cell as it was.
  void SetFormulaU(const std::string& formula);

 private:
  Shape& shape_;
  int section_, row_, cell_;
};

class Shape {
 public:
  enum class Kind { Rectangle, Line, MasterInstance, Group };

  Shape(Kind kind, double pinX, double pinY, double width, double height, std::vector<GeometryRow> geometry,
        const Master* master = nullptr);

  // The cells the model keeps: placement 1,1,0 to 1,1,3; line pattern 1,2,2; fill pattern 1,3,2;
  // character size 3,0,7. Throws VisioError for any other.
  Cell CellsSRC(int section, int row, int cell);
  void SetText(const std::string& text) { Text = text; }

  Kind ShapeKind;
  const Master* FromMaster;  // the master a dropped shape is an instance of
  double PinX, PinY, Width, Height;  // the pin is the centre of the shape's box
  std::vector<GeometryRow> Geometry;
  std::optional<int> LinePattern, FillPattern;
  std::string CharSize;  // the formula, "6 pt"; empty when never set
  double CharSizePoints = 0;
  std::string Text;
  std::vector<std::unique_ptr<Shape>> Members;  // a group's, placed in the group's coordinates
};

class Page;

// The page's shapes; numbers run from 1 in z-order (the last is the one added most recently).
class Shapes {
 public:
  explicit Shapes(Page& page) : page_(page) {}
  int Count() const;
  Shape& Item(int number);  // throws VisioError when there is no such shape

 private:
  Page& page_;
};

class Page {
 public:
  Shapes GetShapes() { return Shapes(*this); }
  // A new instance of master centred at (x, y), in the master's own size.
  void Drop(const Master& master, double x, double y);
  // A rectangle with corners (x1, y1) and (x2, y2).
  void DrawRectangle(double x1, double y1, double x2, double y2);
  // A straight line from (x1, y1) to (x2, y2).
  void DrawLine(double x1, double y1, double x2, double y2);

  double Width = kPageWidth, Height = kPageHeight;
  std::vector<std::unique_ptr<Shape>> Items;
};

class Selection {
 public:
  explicit Selection(Page& page) : page_(page) {}
  // Replaces the selected page shapes by one group holding them, in their z-order, placed where the
  // topmost of them stood. Throws VisioError when nothing is selected.
  void Group();

  std::vector<Shape*> Selected;

 private:
  Page& page_;
};

class Window {
 public:
  explicit Window(Page& page) : page_(page), selection_(page) {}
  Page& GetPage() { return page_; }
  void DeselectAll() { selection_.Selected.clear(); }
  // Adds a shape of the page to the selection; flags 2 (select) is the one the model knows.
  void Select(Shape& shape, int flags);
  Selection& GetSelection() { return selection_; }

 private:
  Page& page_;
  Selection selection_;
};

class Masters {
 public:
  explicit Masters(const std::vector<Master>& masters) : masters_(masters) {}
  // The master of that universal name; throws VisioError when the stencil has none.
  const Master& ItemU(const std::string& nameU) const;

 private:
  const std::vector<Master>& masters_;
};

class Document {
 public:
  Document(std::string name, bool stencil);
  const std::string& Name() const { return name_; }
  Masters GetMasters() const;  // the stencil's masters; a drawing's are those it uses
  // The drawing's package, written to fileName through the one export file path. Flags 0 only.
  void SaveAsEx(const std::string& fileName, int flags);

  Page FirstPage;

 private:
  std::string name_;
  bool stencil_;
};

class Documents {
 public:
  // A new drawing from the template of that name (the built-in flowchart template; flags 0 and 4),
  // opened together with its stencil; the drawing becomes the active document.
  void AddEx(const std::string& templateName, int flags, int languageFlags);
  // The open document of that name, compared without regard to case.
  Document& Item(const std::string& name);

  std::vector<std::unique_ptr<Document>> Items;
};

class Application {
 public:
  Documents& GetDocuments() { return documents_; }
  Window& ActiveWindow();      // throws VisioError when no drawing is open
  Document& ActiveDocument();  // the same
  // Closes every document.
  void Quit();

 private:
  Documents documents_;
  std::unique_ptr<Window> window_;  // on the active drawing's page
  Page* windowPage_ = nullptr;
};

// A number written as Visio reads formulas: up to 15 significant digits, a full stop.
std::string FormulaNumber(double value);

}  // namespace visio
