// Elements and attributes of a pugixml tree found by namespace and local name, as readers of Office
// packages match them, whatever prefixes a part binds.
#pragma once

#include <pugixml.hpp>

#include <string_view>
#include <vector>

// Whether node is the element local of namespace uri.
bool IsElement(pugi::xml_node node, std::string_view uri, std::string_view local);
// The first child element local of namespace uri, or an empty node.
pugi::xml_node ChildElement(pugi::xml_node node, std::string_view uri, std::string_view local);
// The child elements local of namespace uri, in document order.
std::vector<pugi::xml_node> ChildElements(pugi::xml_node node, std::string_view uri, std::string_view local);
// Node and every element below it that is local of namespace uri, in document order.
std::vector<pugi::xml_node> Descendants(pugi::xml_node node, std::string_view uri, std::string_view local);
// The attribute local of namespace uri (an empty uri: the unprefixed attribute), or an empty one.
pugi::xml_attribute FindAttribute(pugi::xml_node node, std::string_view uri, std::string_view local);
