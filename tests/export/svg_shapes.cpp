/*
 * Loads an exported SVG string with pugixml and visits only the direct children of its root
 * element. ShapeLines turns each child into a comparable text line, and StrokesAreUniform checks
 * the attributes every shape must share. Each function parses the string itself and does not check
 * the load result.
 */
#include "svg_shapes.h"

#include <cstring>

#include "XmlDoc.h"

namespace {

// These are the attributes ShapeLines skips, because StrokesAreUniform checks them.
bool IsUniform(const char* name) {
  for (const char* uniform : {"xmlns", "fill", "stroke", "stroke-width"})
    if (std::strcmp(name, uniform) == 0) return true;
  return false;
}

}  // namespace

std::vector<std::string> ShapeLines(const std::string& svg) {
  pugi::xml_document doc;
  doc.load_string(svg.c_str());
  std::vector<std::string> lines;
  for (XmlNode shape : doc.document_element().children()) {
    std::string line = shape.name();
    for (pugi::xml_attribute attr : shape.attributes())
      if (!IsUniform(attr.name())) line += std::string(" ") + attr.name() + "=" + attr.value();
    // Empty text adds nothing, so a blank code line shows up as a text element with attributes
    // only.
    if (*shape.text().get()) line += std::string(" '") + shape.text().get() + "'";
    lines.push_back(line);
  }
  return lines;
}

bool StrokesAreUniform(const std::string& svg) {
  pugi::xml_document doc;
  doc.load_string(svg.c_str());
  for (XmlNode shape : doc.document_element().children()) {
    if (std::strcmp(shape.first_attribute().name(), "xmlns") != 0 ||
        std::strcmp(shape.first_attribute().value(), "http://www.w3.org/2000/svg") != 0)
      return false;
    if (std::strcmp(shape.name(), "text") == 0) continue;
    if (std::strcmp(shape.attribute("fill").value(), "none") != 0 ||
        std::strcmp(shape.attribute("stroke").value(), "black") != 0 ||
        std::strcmp(shape.attribute("stroke-width").value(), "2") != 0 ||
        std::strcmp(shape.last_attribute().name(), "stroke-width") != 0)
      return false;
  }
  return true;
}
