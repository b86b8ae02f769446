/*
 * Turns a drawing's page part back into one readable line per shape, so a test can compare a whole
 * page with a list of strings. PageShapeList on a drawing builds the package parts, picks out
 * visio/pages/page1.xml and passes its text to the string overload. That overload parses the text
 * and describes each Shape under PageContents/Shapes in document order. Describe names the shape's
 * kind, turns its centre pin into a lower-left corner, adds the markers it finds and recurses into
 * group members while depth allows. A missing page part or XML that does not parse throws
 * std::runtime_error instead of giving an empty list.
 */
#include "visio_test_page.h"

#include <pugixml.hpp>

#include <cmath>
#include <map>
#include <stdexcept>

#include "ChartNumbers.h"
#include "VisioPackage.h"
#include "VisioStencil.h"

namespace {

// Rounding to 1e-6 hides floating-point noise: 0.3999999997 prints as 0.4. Adding 0.0 turns -0
// into +0.
std::string Number(double value) { return FormatLayoutNumber(std::round(value * 1e6) / 1e6 + 0.0); }

// A missing cell reads as 0, because pugixml's as_double gives 0 for an empty attribute.
double CellValue(pugi::xml_node shape, const char* name) {
  return shape.find_child_by_attribute("Cell", "N", name).attribute("V").as_double();
}

// The kind comes from the master's NameU when the shape has one. A group counts every child of its
// Shapes element. Otherwise a Geometry section with exactly two rows is a line, and anything else,
// one with no rows included, is a rect.
std::string Describe(pugi::xml_node shape, int depth) {
  std::string kind;
  if (shape.attribute("Master")) {
    for (const visio::Master& master : visio::StencilMasters())
      if (master.ID == shape.attribute("Master").as_int()) kind = master.NameU;
  } else if (std::string(shape.attribute("Type").value()) == "Group") {
    kind = "group[" + std::to_string(std::distance(shape.child("Shapes").begin(), shape.child("Shapes").end())) + "]";
  } else {
    const pugi::xml_node geometry = shape.find_child_by_attribute("Section", "N", "Geometry");
    kind = std::distance(geometry.children("Row").begin(), geometry.children("Row").end()) == 2 ? "line" : "rect";
  }
  const double w = CellValue(shape, "Width"), h = CellValue(shape, "Height");
  // PinX and PinY are the centre, so the lower-left corner is the pin less half the size. For
  // example, PinX 0.7 with Width 0.6 gives 0.4.
  std::string line = kind + " " + Number(w) + "x" + Number(h) + " at " + Number(CellValue(shape, "PinX") - w / 2) +
                     "," + Number(CellValue(shape, "PinY") - h / 2);
  // Only the presence of these cells is checked, not their values.
  if (shape.find_child_by_attribute("Cell", "N", "LinePattern")) line += " noline";
  if (shape.find_child_by_attribute("Cell", "N", "FillPattern")) line += " nofill";
  // Only the first cell of the first Character row is read, and its formula is printed, such as "6
  // pt".
  const pugi::xml_node size = shape.find_child_by_attribute("Section", "N", "Character").child("Row").child("Cell");
  if (size) line += std::string(" ") + size.attribute("F").value();
  if (shape.child("Text")) line += " \"" + std::string(shape.child_value("Text")) + "\"";
  // depth drops by one per level, so depth 0 describes a group without its members.
  if (depth == 0 || !shape.child("Shapes")) return line;
  std::string members;
  for (pugi::xml_node member : shape.child("Shapes").children("Shape"))
    members += (members.empty() ? "" : "; ") + Describe(member, depth - 1);
  return line + " {" + members + "}";
}

std::vector<std::string> DescribeAll(pugi::xml_node shapes, int depth) {
  std::vector<std::string> lines;
  for (pugi::xml_node shape : shapes.children("Shape")) lines.push_back(Describe(shape, depth));
  return lines;
}

// A drawing whose package lacks page1.xml throws instead of yielding an empty list.
std::string PagePartOf(const visio::Drawing& drawing) {
  for (const auto& [name, bytes] : visio::VsdxParts(drawing))
    if (name == "visio/pages/page1.xml") return bytes;
  throw std::runtime_error("no page part");
}

pugi::xml_node PageShapes(pugi::xml_document& doc, const std::string& pageXml) {
  // XML that does not parse throws, so a broken page fails the test loudly.
  if (!doc.load_string(pageXml.c_str())) throw std::runtime_error("page part does not parse");
  return doc.child("PageContents").child("Shapes");
}

}  // namespace

std::vector<std::string> PageShapeList(const std::string& pageXml, int depth) {
  pugi::xml_document doc;
  return DescribeAll(PageShapes(doc, pageXml), depth);
}

std::vector<std::string> PageShapeList(const visio::Drawing& drawing, int depth) {
  return PageShapeList(PagePartOf(drawing), depth);
}
