/*
 * Matches pugixml elements and attributes by namespace and local name instead of by literal
 * prefix. Each match splits the qualified name at its first colon, then resolves the prefix by
 * walking from the node up through its ancestors to the nearest xmlns or xmlns:prefix attribute.
 * The child lookups test only direct children, while Descendants walks the whole subtree in
 * document order without recursion.
 */
#include "XmlNames.h"

#include <string>

namespace {

// The prefix and local part of a qualified name.
std::pair<std::string_view, std::string_view> SplitName(std::string_view name) {
  // Only the first colon splits, so "a:b:c" gives prefix "a" and local "b:c"; a name without a
  // colon has an empty prefix.
  const size_t colon = name.find(':');
  if (colon == std::string_view::npos) return {{}, name};
  return {name.substr(0, colon), name.substr(colon + 1)};
}

// The namespace bound to prefix where node stands: the nearest declaration among it and its
// ancestors; xml is bound by definition.
std::string_view NamespaceOf(pugi::xml_node node, std::string_view prefix) {
  if (prefix == "xml") return "http://www.w3.org/XML/1998/namespace";
  // An empty prefix looks for the default declaration xmlns; an undeclared prefix and one declared
  // as "" both come out as an empty view.
  const std::string declaration = prefix.empty() ? "xmlns" : "xmlns:" + std::string(prefix);
  for (; node; node = node.parent())
    if (pugi::xml_attribute bound = node.attribute(declaration.c_str())) return bound.value();
  return {};
}

}  // namespace

bool IsElement(pugi::xml_node node, std::string_view uri, std::string_view local) {
  if (node.type() != pugi::node_element) return false;
  const auto [prefix, name] = SplitName(node.name());
  return name == local && NamespaceOf(node, prefix) == uri;
}

pugi::xml_node ChildElement(pugi::xml_node node, std::string_view uri, std::string_view local) {
  for (pugi::xml_node child : node.children())
    if (IsElement(child, uri, local)) return child;
  return {};
}

std::vector<pugi::xml_node> ChildElements(pugi::xml_node node, std::string_view uri, std::string_view local) {
  std::vector<pugi::xml_node> found;
  for (pugi::xml_node child : node.children())
    if (IsElement(child, uri, local)) found.push_back(child);
  return found;
}

std::vector<pugi::xml_node> Descendants(pugi::xml_node node, std::string_view uri, std::string_view local) {
  std::vector<pugi::xml_node> found;
  if (IsElement(node, uri, local)) found.push_back(node);
  // Pre-order walk without recursion: step to the first child when there is one, otherwise climb
  // until an ancestor below node has a next sibling; getting back to node ends the walk, so node's
  // own siblings are never visited.
  for (pugi::xml_node at = node.first_child(); at;) {
    if (IsElement(at, uri, local)) found.push_back(at);
    if (at.first_child()) {
      at = at.first_child();
      continue;
    }
    while (at != node && !at.next_sibling()) at = at.parent();
    at = at == node ? pugi::xml_node() : at.next_sibling();
  }
  return found;
}

pugi::xml_attribute FindAttribute(pugi::xml_node node, std::string_view uri, std::string_view local) {
  for (pugi::xml_attribute attribute : node.attributes()) {
    const auto [prefix, name] = SplitName(attribute.name());
    // Namespace declarations are skipped, and an unprefixed attribute is in no namespace, not the
    // default one, so it matches only an empty uri.
    if (name != local || prefix == "xmlns" || (prefix.empty() && name == "xmlns")) continue;
    if (prefix.empty() ? uri.empty() : NamespaceOf(node, prefix) == uri) return attribute;
  }
  return {};
}
