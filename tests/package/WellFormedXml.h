// Well-formedness of one XML part, as strictly as a namespace-aware XML reader takes it.
#pragma once

#include <pugixml.hpp>

#include <string>

// Parses bytes into document; returns why they are not well-formed namespaced XML (a syntax error,
// no single root element, text beside it, an attribute given twice, an unbound prefix, an unknown
// entity), or an empty string.
std::string ParseWellFormedXml(const std::string& bytes, pugi::xml_document& document);
