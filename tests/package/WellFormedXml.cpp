/*
 * Makes a well-formedness check stricter than a plain pugixml load, returning the first problem
 * found or an empty string. ParseWellFormedXml loads the bytes into the caller's document and then
 * requires exactly one root element and no text beside it. It then walks the tree with
 * ElementProblem for unbound prefixes and repeated attributes. Last, UnknownEntity scans the raw
 * bytes for entity references. The caller's document stays loaded even when a problem is returned.
 */
#include "WellFormedXml.h"

#include <cctype>
#include <set>
#include <string_view>

namespace {

// A name without a prefix, or with the reserved xml or xmlns prefix, needs no declaration.
// Otherwise "w:p" is bound only if the node or one of its ancestors carries xmlns:w.
bool IsBound(pugi::xml_node node, std::string_view qualifiedName) {
  const size_t colon = qualifiedName.find(':');
  if (colon == std::string_view::npos) return true;
  const std::string_view prefix = qualifiedName.substr(0, colon);
  if (prefix == "xml" || prefix == "xmlns") return true;
  const std::string declaration = "xmlns:" + std::string(prefix);
  for (; node; node = node.parent())
    if (node.attribute(declaration.c_str())) return true;
  return false;
}

// What is wrong with one element or any element below it, or an empty string.
std::string ElementProblem(pugi::xml_node root) {
  // Iterative pre-order walk limited to root's subtree: go to the first child if there is one, or
  // else climb until a node has a next sibling. Reaching root again ends the walk, so root's own
  // siblings are never visited.
  for (pugi::xml_node node = root; node;) {
    if (node.type() == pugi::node_element) {
      if (!IsBound(node, node.name())) return std::string("unbound prefix in <") + node.name() + ">";
      std::set<std::string_view> names;
      for (pugi::xml_attribute attribute : node.attributes()) {
        // Attributes are compared by name as written, so "a" and "w:a" do not clash.
        if (!names.insert(attribute.name()).second)
          return std::string("attribute ") + attribute.name() + " twice in <" + node.name() + ">";
        if (!IsBound(node, attribute.name()))
          return std::string("unbound prefix in attribute ") + attribute.name() + " of <" + node.name() + ">";
      }
    }
    if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node != root && !node.next_sibling()) node = node.parent();
    node = node == root ? pugi::xml_node() : node.next_sibling();
  }
  return {};
}

// An entity reference other than the five predefined ones and character references, outside
// comments and CDATA sections, or an empty string.
std::string UnknownEntity(std::string_view text) {
  for (size_t at = 0; at < text.size(); ++at) {
    for (const auto& [open, close] : {std::pair{"<!--", "-->"}, std::pair{"<![CDATA[", "]]>"}})
      if (text.substr(at).starts_with(open)) at = std::min(text.find(close, at), text.size() - 1);
    if (text[at] != '&') continue;
    const size_t end = text.find(';', at);
    // A missing ';' leaves an empty name, which is reported as unknown.
    const std::string_view name = text.substr(at + 1, end == std::string_view::npos ? 0 : end - at - 1);
    static const std::set<std::string_view> kPredefined = {"lt", "gt", "amp", "quot", "apos"};
    // "&#160;" passes as decimal and "&#xA0;" as hexadecimal, while "&#;", "&#x;" and "&nbsp;"
    // fail.
    const bool decimal =
        name.size() > 1 && name[0] == '#' && name.find_first_not_of("0123456789", 1) == std::string_view::npos;
    const bool hexadecimal = name.size() > 2 && name.starts_with("#x") &&
                             name.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string_view::npos;
    if (!kPredefined.contains(name) && !decimal && !hexadecimal)
      return "unknown entity at offset " + std::to_string(at);
  }
  return {};
}

}  // namespace

std::string ParseWellFormedXml(const std::string& bytes, pugi::xml_document& document) {
  const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size());
  // pugixml's own error comes first, with the byte offset where parsing stopped.
  if (!parsed) return std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset);
  int elements = 0;
  for (pugi::xml_node top : document.children()) {
    if (top.type() == pugi::node_element) ++elements;
    // Whitespace between top-level nodes is not kept as a node by a default load, so only real
    // text or CDATA is rejected.
    if (top.type() == pugi::node_pcdata || top.type() == pugi::node_cdata) return "text outside the root element";
  }
  if (elements != 1) return std::to_string(elements) + " root elements";
  if (std::string problem = ElementProblem(document.document_element()); !problem.empty()) return problem;
  // The entity scan runs over the original bytes, so its offsets count bytes from the start of the
  // part.
  return UnknownEntity(bytes);
}
