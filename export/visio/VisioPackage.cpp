/*
 * Turns a Drawing into the parts of a .vsdx package: content types, package and document
 * relationships, a document with a single style, a pages list with one page, that page's shapes,
 * and a masters list with one part per stencil master. Layout coordinates become inches on the
 * page through one PagePlacement, which places both the page size and the shapes. ShapeWriter
 * numbers shapes in writing order and recurses into groups, measuring each member from its group's
 * lower left corner. Parts find each other through relationship ids rId1, rId2, … in list order,
 * so relationship lists and master numbering must stay in step.
 */
#include "VisioPackage.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "ChartNumbers.h"
#include "SafeXml.h"
#include "TextCodec.h"
#include "VisioPage.h"
#include "VisioStencil.h"

namespace visio {

namespace {

constexpr const char* kCoreNs = "http://schemas.microsoft.com/office/visio/2011/1/core";
constexpr const char* kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kPackageRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr const char* kVisioRel = "http://schemas.microsoft.com/visio/2010/relationships/";

// A new part whose root element is name, in the Visio namespace.
pugi::xml_node StartPart(pugi::xml_document& doc, const char* name, const char* ns = kCoreNs) {
  DeclareStandalonePart(doc);
  pugi::xml_node root = doc.append_child(name);
  root.append_attribute("xmlns") = ns;
  // Only core-namespace parts get the r prefix, which the Rel elements of pages and masters use;
  // ns is compared as a pointer, so this holds only when the kCoreNs constant itself is passed.
  if (ns == kCoreNs) root.append_attribute("xmlns:r") = kRelNs;
  return root;
}

struct Relationship {
  std::string Type, Target;
};

std::string RelationshipsPart(const std::vector<Relationship>& relationships) {
  pugi::xml_document doc;
  pugi::xml_node root = StartPart(doc, "Relationships", kPackageRelNs);
  // Ids count from 1 in list order, so the first relationship is rId1; pages.xml's Rel refers to
  // rId1, and the master Rel ids in MastersPart follow the same order as masterRels.
  int id = 1;
  for (const Relationship& r : relationships) {
    pugi::xml_node rel = root.append_child("Relationship");
    rel.append_attribute("Id") = ("rId" + std::to_string(id++)).c_str();
    rel.append_attribute("Type") = r.Type.c_str();
    rel.append_attribute("Target") = r.Target.c_str();
  }
  return SaveExportXml(doc);
}

// Text as XML 1.0 carries it, with line breaks as Visio keeps them: CR LF and CR become a line feed.
std::string ShapeText(const std::string& text) {
  std::string lines;
  // E.g. "a\r\nb\rc" becomes "a\nb\nc": a CR followed by LF is dropped and the LF kept, and a lone
  // CR, also a final one, becomes LF.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r')
      lines += text[i];
    else if (i + 1 == text.size() || text[i + 1] != '\n')
      lines += '\n';
  }
  return XmlSafeText(lines);
}

// V is always written; U and F are added only when given, so a cell without a formula is a plain
// value.
pugi::xml_node AddCell(pugi::xml_node parent, const char* name, double value, const char* formula = nullptr,
                       const char* unit = nullptr) {
  pugi::xml_node cell = parent.append_child("Cell");
  cell.append_attribute("N") = name;
  cell.append_attribute("V") = FormatLayoutNumber(value).c_str();
  if (unit) cell.append_attribute("U") = unit;
  if (formula) cell.append_attribute("F") = formula;
  return cell;
}

// The first row of a new section of that name.
pugi::xml_node AddSectionRow(pugi::xml_node parent, const char* name) {
  pugi::xml_node section = parent.append_child("Section");
  section.append_attribute("N") = name;
  pugi::xml_node row = section.append_child("Row");
  row.append_attribute("IX") = 0;
  return row;
}

// A cell whose value is a colour.
void AddColorCell(pugi::xml_node parent, const char* name, const char* rgb) {
  pugi::xml_node cell = parent.append_child("Cell");
  cell.append_attribute("N") = name;
  cell.append_attribute("V") = rgb;
}

// Writes a term that depends linearly on width and height as a Visio formula; e.g. OfWidth 0.5 and
// OfHeight -1 give "Width*0.5-Height*1", OfHeight -1 alone gives "Height*-1", and two zero factors
// give "0".
std::string TermFormula(const GeometryTerm& term) {
  std::string formula;
  if (term.OfWidth != 0) formula = "Width*" + FormatLayoutNumber(term.OfWidth);
  if (term.OfHeight != 0) {
    // The minus sign is split off only after a width part, where "+Height*-1" would read badly; a
    // leading height keeps its own sign.
    const bool negative = term.OfHeight < 0 && !formula.empty();
    formula += (formula.empty() ? ""
                : negative      ? "-"
                                : "+") +
               std::string("Height*") + FormatLayoutNumber(negative ? -term.OfHeight : term.OfHeight);
  }
  return formula.empty() ? "0" : formula;
}

const char* RowName(RowType type) {
  switch (type) {
    case RowType::MoveTo: return "MoveTo";
    case RowType::LineTo: return "LineTo";
    case RowType::ArcTo: return "ArcTo";
  }
  // Reached only for a value outside the three enumerators, which then gives an empty row type.
  return "";
}

// An empty row list writes no section. Rows are numbered from 1 after the section's NoFill cell;
// each X and Y carries its value at this width and height together with its formula, so the
// geometry follows the shape when it is resized. Only ArcTo rows get a bow cell A.
void AddGeometry(pugi::xml_node shape, const std::vector<GeometryRow>& rows, double width, double height, bool noFill) {
  if (rows.empty()) return;
  pugi::xml_node section = shape.append_child("Section");
  section.append_attribute("N") = "Geometry";
  section.append_attribute("IX") = 0;
  AddCell(section, "NoFill", noFill ? 1 : 0);
  int ix = 1;
  for (const GeometryRow& row : rows) {
    pugi::xml_node r = section.append_child("Row");
    r.append_attribute("T") = RowName(row.Type);
    r.append_attribute("IX") = ix++;
    AddCell(r, "X", row.X.In(width, height), TermFormula(row.X).c_str());
    AddCell(r, "Y", row.Y.In(width, height), TermFormula(row.Y).c_str());
    if (row.Type == RowType::ArcTo) AddCell(r, "A", row.Bow.In(width, height), TermFormula(row.Bow).c_str());
  }
}

// The placement cells: the pin at the centre of the box.
void AddPlacement(pugi::xml_node shape, double pinX, double pinY, double width, double height) {
  AddCell(shape, "PinX", pinX, nullptr, "IN");
  AddCell(shape, "PinY", pinY, nullptr, "IN");
  AddCell(shape, "Width", width, nullptr, "IN");
  AddCell(shape, "Height", height, nullptr, "IN");
  // The local pin is the box's centre, so the PinX and PinY passed in are the centre's position in
  // the parent's coordinates.
  AddCell(shape, "LocPinX", width / 2, "Width*0.5", "IN");
  AddCell(shape, "LocPinY", height / 2, "Height*0.5", "IN");
}

void SetStyles(pugi::xml_node shape) {
  // Points line, fill and text at style 0, the document's only style sheet.
  for (const char* style : {"LineStyle", "FillStyle", "TextStyle"}) shape.append_attribute(style) = 0;
}

// The master a shape is an instance of, if any.
const Master* MasterOf(ShapeKind kind) {
  // Rectangles, lines and groups get nullptr and so take style 0 and their own geometry in Add.
  if (kind == ShapeKind::Decision) return &DecisionMaster();
  if (kind == ShapeKind::StartEnd) return &StartEndMaster();
  return nullptr;
}

// Where a shape lies on the page, in inches: its pin at the centre of its box, and the box's lower
// left corner, from which a group's members and a line's ends are measured.
struct Placement {
  double PinX, PinY, Width, Height, Left, Bottom;
};

// Each shape's cells, in inches: a group is the box around its members, which are placed in the
// group's own coordinates.
class ShapeWriter {
 public:
  // The character size is computed once for the page; e.g. FontSize 12 at Scale 1 gives 8.4,
  // rounded to 8, and the formula "8 pt".
  ShapeWriter(const PagePlacement& page, const TKxConfig& config)
      : page_(page), charPoints_(CharacterPoints(config)), charFormula_(std::to_string(charPoints_) + " pt") {}

  // Appends the shape, its members included, with its pin measured from origin.
  void Add(pugi::xml_node parent, const Shape& shape, QPointF origin = {}) {
    // Placement is worked out before the node is written; for a group it recurses over all
    // members, and nested groups are measured again at each level.
    const Placement at = Place(shape);
    pugi::xml_node node = parent.append_child("Shape");
    // One writer serves the whole page, so every shape and member gets its own ID, counted from 1
    // in writing order.
    node.append_attribute("ID") = nextId_++;
    node.append_attribute("Type") = shape.Kind == ShapeKind::Group ? "Group" : "Shape";
    const Master* master = MasterOf(shape.Kind);
    if (master)
      node.append_attribute("Master") = master->ID;
    else
      SetStyles(node);
    // Top-level shapes use origin (0, 0), the page's lower left; members subtract their group's
    // lower left corner, so their pins are group-local.
    AddPlacement(node, at.PinX - origin.x(), at.PinY - origin.y(), at.Width, at.Height);
    if (shape.NoLine) AddCell(node, "LinePattern", 0);
    if (shape.NoFill) AddCell(node, "FillPattern", 0);
    // Any set text, even an empty one, gets a size cell: the points over 72 as inches with a point
    // formula, e.g. 8 pt written as 0.111111111111111.
    if (shape.Text) AddCell(AddSectionRow(node, "Character"), "Size", charPoints_ / 72.0, charFormula_.c_str(), "PT");
    if (shape.Kind == ShapeKind::Line) {
      // The line's ends are measured from its own box's lower left, so they lie within 0 to width
      // and 0 to height; lines are written with NoFill.
      const QLineF line = OnPage(shape.Line);
      AddGeometry(node,
                  LineGeometry(line.x1() - at.Left, line.y1() - at.Bottom, line.x2() - at.Left, line.y2() - at.Bottom,
                               at.Width, at.Height),
                  at.Width, at.Height, true);
    } else if (shape.Kind != ShapeKind::Group) {
      // Instances repeat their master's geometry scaled to this box; other shapes get a plain
      // rectangle.
      AddGeometry(node, master ? master->Geometry : RectangleGeometry(), at.Width, at.Height, false);
    }
    // An empty text keeps only its size cell, with no Text element.
    if (shape.Text && !shape.Text->empty()) node.append_child("Text").text() = ShapeText(*shape.Text).c_str();
    if (shape.Members.empty()) return;
    pugi::xml_node members = node.append_child("Shapes");
    // Members are written inside the group, measured from the group's lower left corner.
    for (const Shape& member : shape.Members) Add(members, member, {at.Left, at.Bottom});
  }

 private:
  QLineF OnPage(const QLineF& line) const {
    return {page_.X(line.x1()), page_.Y(line.y1()), page_.X(line.x2()), page_.Y(line.y2())};
  }

  Placement Place(const Shape& shape) const {
    if (shape.Kind == ShapeKind::Group) {
      // Bounds start at plus and minus infinity, so the first member sets each of them.
      double left = std::numeric_limits<double>::infinity(), bottom = left, right = -left, top = -left;
      for (const Shape& member : shape.Members) {
        // The members' boxes are measured in page inches, and the group is the smallest box around
        // them all.
        const Placement at = Place(member);
        left = std::min(left, at.PinX - at.Width / 2);
        right = std::max(right, at.PinX + at.Width / 2);
        bottom = std::min(bottom, at.PinY - at.Height / 2);
        top = std::max(top, at.PinY + at.Height / 2);
      }
      return {(left + right) / 2, (bottom + top) / 2, right - left, top - bottom, left, bottom};
    }
    // A line's box spans its two ends, so a horizontal line has height 0 and a vertical one width
    // 0.
    if (shape.Kind == ShapeKind::Line) {
      const QLineF line = OnPage(shape.Line);
      const double left = std::min(line.x1(), line.x2()), bottom = std::min(line.y1(), line.y2());
      const double width = std::fabs(line.dx()), height = std::fabs(line.dy());
      return {left + width / 2, bottom + height / 2, width, height, left, bottom};
    }
    const QRectF& box = shape.Box;
    const double width = Inches(box.width()), height = Inches(box.height());
    // Page y is taken to grow upward here, so the pin lies half the height below the top's page
    // position, and the lower left corner half the height below the pin.
    const double pinX = page_.X(box.left()) + width / 2, pinY = page_.Y(box.top()) - height / 2;
    return {pinX, pinY, width, height, pinX - width / 2, pinY - height / 2};
  }

  const PagePlacement& page_;
  const int charPoints_;
  const std::string charFormula_;
  int nextId_ = 1;
};

// Types rels and xml files by extension and overrides each Visio part by name; the names
// master1.xml to masterN.xml must match those that VsdxParts writes.
std::string ContentTypesPart(size_t masterCount) {
  pugi::xml_document doc;
  pugi::xml_node root = StartPart(doc, "Types", "http://schemas.openxmlformats.org/package/2006/content-types");
  auto add = [&](const char* kind, const char* key, const std::string& value, const std::string& type) {
    pugi::xml_node node = root.append_child(kind);
    node.append_attribute(key) = value.c_str();
    node.append_attribute("ContentType") = type.c_str();
  };
  add("Default", "Extension", "rels", "application/vnd.openxmlformats-package.relationships+xml");
  add("Default", "Extension", "xml", "application/xml");
  add("Override", "PartName", "/visio/document.xml", "application/vnd.ms-visio.drawing.main+xml");
  add("Override", "PartName", "/visio/pages/pages.xml", "application/vnd.ms-visio.pages+xml");
  add("Override", "PartName", "/visio/pages/page1.xml", "application/vnd.ms-visio.page+xml");
  add("Override", "PartName", "/visio/masters/masters.xml", "application/vnd.ms-visio.masters+xml");
  for (size_t i = 1; i <= masterCount; ++i)
    add("Override", "PartName", "/visio/masters/master" + std::to_string(i) + ".xml",
        "application/vnd.ms-visio.master+xml");
  return SaveExportXml(doc);
}

// The template's one style: a thin black line, a white fill, text centred in the shape.
std::string DocumentPart() {
  pugi::xml_document doc;
  pugi::xml_node root = StartPart(doc, "VisioDocument");
  pugi::xml_node settings = root.append_child("DocumentSettings");
  // The top page and every default style refer to index 0, the one page and the one style sheet.
  for (const char* name : {"TopPage", "DefaultTextStyle", "DefaultLineStyle", "DefaultFillStyle", "DefaultGuideStyle"})
    settings.append_attribute(name) = 0;
  pugi::xml_node colors = root.append_child("Colors");
  const char* rgb[] = {"#000000", "#FFFFFF"};
  for (int i = 0; i < 2; ++i) {
    pugi::xml_node entry = colors.append_child("ColorEntry");
    entry.append_attribute("IX") = i;
    entry.append_attribute("RGB") = rgb[i];
  }
  pugi::xml_node face = root.append_child("FaceNames").append_child("FaceName");
  face.append_attribute("NameU") = "Arial";
  face.append_attribute("Name") = "Arial";
  pugi::xml_node style = root.append_child("StyleSheets").append_child("StyleSheet");
  style.append_attribute("ID") = 0;
  style.append_attribute("NameU") = "No Style";
  style.append_attribute("Name") = "No Style";
  // The line weight of 0.75 pt and the 2 pt margins are stored as inches with unit PT.
  AddCell(style, "LineWeight", 0.75 / 72, nullptr, "PT");
  AddColorCell(style, "LineColor", "#000000");
  AddCell(style, "LinePattern", 1);
  AddColorCell(style, "FillForegnd", "#FFFFFF");
  AddCell(style, "FillPattern", 1);
  AddCell(style, "VerticalAlign", 1);
  for (const char* margin : {"LeftMargin", "RightMargin", "TopMargin", "BottomMargin"})
    AddCell(style, margin, 2.0 / 72, nullptr, "PT");
  pugi::xml_node character = AddSectionRow(style, "Character");
  AddCell(character, "Font", 0);
  AddColorCell(character, "Color", "#000000");
  AddCell(character, "Size", 12.0 / 72, nullptr, "PT");
  AddCell(AddSectionRow(style, "Paragraph"), "HorzAlign", 1);
  return SaveExportXml(doc);
}

// Page and drawing scale are both 1 inch to 1 inch, so shape inches reach the page unscaled.
void AddPageSize(pugi::xml_node sheet, double width, double height) {
  AddCell(sheet, "PageWidth", width, nullptr, "IN");
  AddCell(sheet, "PageHeight", height, nullptr, "IN");
  AddCell(sheet, "PageScale", 1, nullptr, "IN");
  AddCell(sheet, "DrawingScale", 1, nullptr, "IN");
  AddCell(sheet, "DrawingSizeType", 0);
  AddCell(sheet, "DrawingScaleType", 0);
}

std::string PagesPart(const PagePlacement& page) {
  pugi::xml_document doc;
  pugi::xml_node root = StartPart(doc, "Pages");
  pugi::xml_node node = root.append_child("Page");
  node.append_attribute("ID") = 0;
  node.append_attribute("NameU") = "Page-1";
  node.append_attribute("Name") = "Page-1";
  pugi::xml_node sheet = node.append_child("PageSheet");
  SetStyles(sheet);
  AddPageSize(sheet, page.Width, page.Height);
  // rId1 is the only relationship in pages.xml.rels, the one pointing at page1.xml.
  node.append_child("Rel").append_attribute("r:id") = "rId1";
  return SaveExportXml(doc);
}

// A string that pugixml writes into.
struct AppendWriter : pugi::xml_writer {
  explicit AppendWriter(std::string& bytes) : Bytes(bytes) {}
  // Appends each chunk pugixml hands over, so printing adds to the string instead of replacing it.
  void write(const void* data, size_t size) override { Bytes.append(static_cast<const char*>(data), size); }
  std::string& Bytes;
};

// The page's shapes, each top-level shape made and written on its own, so that only one is held
// as a document at a time.
std::string PagePart(const Drawing& drawing, const PagePlacement& page) {
  pugi::xml_document frame;
  // The empty text child keeps Shapes open, so the saved outline has a separate closing tag to
  // split at.
  StartPart(frame, "PageContents").append_child("Shapes").append_child(pugi::node_pcdata);
  const std::string outline = SaveExportXml(frame);  // the shapes go where the empty text is
  // The last "</Shapes>" divides the outline: before it the declaration and opening tags, from it
  // on the closing tags.
  const size_t shapesEnd = outline.rfind("</Shapes>");
  std::string part = outline.substr(0, shapesEnd);
  AppendWriter writer(part);
  ShapeWriter shapes(page, drawing.Config);
  for (const Shape& shape : drawing.Shapes) {
    pugi::xml_document doc;
    shapes.Add(doc, shape);
    // Each shape is printed raw, with no declaration and no indentation, straight onto part; its
    // document is freed when the loop step ends.
    doc.first_child().print(writer, "", pugi::format_raw, pugi::encoding_utf8);
  }
  part += outline.substr(shapesEnd);
  return part;
}

std::string MastersPart(const std::vector<Master>& masters) {
  pugi::xml_document doc;
  pugi::xml_node root = StartPart(doc, "Masters");
  int rel = 1;
  for (const Master& master : masters) {
    pugi::xml_node node = root.append_child("Master");
    // The IDs are those that Add writes into each instance's Master attribute, so page shapes find
    // their masters.
    node.append_attribute("ID") = master.ID;
    node.append_attribute("NameU") = master.NameU.c_str();
    node.append_attribute("Name") = master.NameU.c_str();
    node.append_attribute("MasterType") = 2;
    pugi::xml_node sheet = node.append_child("PageSheet");
    SetStyles(sheet);
    AddPageSize(sheet, master.Width, master.Height);
    // The Rel ids run rId1, rId2, … in master order, as masterRels lists them in masters.xml.rels.
    node.append_child("Rel").append_attribute("r:id") = ("rId" + std::to_string(rel++)).c_str();
  }
  return SaveExportXml(doc);
}

// The master's one shape, centred on its own page.
std::string MasterPart(const Master& master) {
  pugi::xml_document doc;
  pugi::xml_node shape = StartPart(doc, "MasterContents").append_child("Shapes").append_child("Shape");
  shape.append_attribute("ID") = 5;
  shape.append_attribute("Type") = "Shape";
  SetStyles(shape);
  // The shape is centred on a page of the master's own size, so its geometry fills that page.
  AddPlacement(shape, master.Width / 2, master.Height / 2, master.Width, master.Height);
  AddGeometry(shape, master.Geometry, master.Width, master.Height, false);
  return SaveExportXml(doc);
}

}  // namespace

std::vector<ZipPart> VsdxParts(const Drawing& drawing) {
  // One placement serves both the page size in pages.xml and the shape positions in page1.xml.
  const PagePlacement page = PlaceOnPage(drawing.Shapes);
  const std::vector<Master>& masters = StencilMasters();
  std::vector<Relationship> masterRels, pageRels;
  // Master i is master<i>.xml: masters.xml's relationships point to it from its own folder, and
  // the page's relationships reach it through ../masters/.
  for (size_t i = 1; i <= masters.size(); ++i) {
    const std::string part = "master" + std::to_string(i) + ".xml";
    masterRels.push_back({std::string(kVisioRel) + "master", part});
    pageRels.push_back({std::string(kVisioRel) + "master", "../masters/" + part});
  }
  std::vector<ZipPart> parts = {
      {"[Content_Types].xml", ContentTypesPart(masters.size())},
      {"_rels/.rels", RelationshipsPart({{std::string(kVisioRel) + "document", "visio/document.xml"}})},
      {"visio/document.xml", DocumentPart()},
      {"visio/_rels/document.xml.rels",
       RelationshipsPart({{std::string(kVisioRel) + "pages", "pages/pages.xml"},
                          {std::string(kVisioRel) + "masters", "masters/masters.xml"}})},
      {"visio/pages/pages.xml", PagesPart(page)},
      {"visio/pages/_rels/pages.xml.rels", RelationshipsPart({{std::string(kVisioRel) + "page", "page1.xml"}})},
  };
  // Moved in: the page is the one large part.
  parts.push_back({"visio/pages/page1.xml", PagePart(drawing, page)});
  // The page's relationships to the masters, in the same order as the masters list.
  parts.push_back({"visio/pages/_rels/page1.xml.rels", RelationshipsPart(pageRels)});
  parts.push_back({"visio/masters/masters.xml", MastersPart(masters)});
  parts.push_back({"visio/masters/_rels/masters.xml.rels", RelationshipsPart(masterRels)});
  // Master parts are numbered from 1, as ContentTypesPart and the relationships name them.
  for (size_t i = 0; i < masters.size(); ++i)
    parts.push_back({"visio/masters/master" + std::to_string(i + 1) + ".xml", MasterPart(masters[i])});
  return parts;
}

// Zips the parts in the order VsdxParts returns them.
std::string BuildVsdxPackage(const Drawing& drawing) { return BuildZipPackage(VsdxParts(drawing)); }

}  // namespace visio
