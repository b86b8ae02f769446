// The XML document layer every part of the system uses: pugixml nodes with children by index,
// attributes kept in the order first set, typed reads that say what is wrong and where, and the
// serialised form of the structure XML (GB2312, CR LF).
#pragma once

#include <pugixml.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

using XmlNode = pugi::xml_node;

struct XmlError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Element children only: count, and the child at a 0-based index (null when out of range).
int ChildCount(XmlNode node);
XmlNode ChildAt(XmlNode node, int index);

// Sets an attribute; a new one goes last, an existing one keeps its place.
void SetAttr(XmlNode node, const char* name, std::string_view value);
void SetAttr(XmlNode node, const char* name, long long value);
bool HasAttr(XmlNode node, const char* name);
void RemoveAttr(XmlNode node, const char* name);

// Typed reads; each throws XmlError naming the node and attribute when the value is missing or
// malformed. Integers are decimal; reals use a full stop.
std::string AttrText(XmlNode node, const char* name);
long long AttrInt(XmlNode node, const char* name);
double AttrReal(XmlNode node, const char* name);
// The value, or fallback when the attribute is absent.
std::string AttrTextOr(XmlNode node, const char* name, std::string_view fallback);

// A short description of a node for error messages: its name and source range when it has one.
std::string DescribeNode(XmlNode node);

// Empties doc and gives it an XML declaration with version 1.0 and the encoding.
void ResetDocument(pugi::xml_document& doc, const char* encoding);
// Empties doc and gives it the structure XML declaration (version 1.0, encoding GB2312).
void ResetStructureDocument(pugi::xml_document& doc);

// The document as GB2312 bytes with CR LF line ends and a final CR LF; characters GB2312 lacks are
// written as numeric character references. Each element starts a line, indented by indent once per
// level; an empty indent keeps the text linear in the size of a deeply nested document. Room for
// expectedBytes is taken at once, so that a large document is not copied as it grows.
std::string SerializeStructureXml(const pugi::xml_document& doc, const char* indent = "\t", size_t expectedBytes = 0);

// Parses text decoded by its declared encoding (GB2312, GBK or GB18030, each by its own table,
// else UTF-8). A document type declaration is refused, so no DTD is read and no entity expanded.
// Throws XmlError with the line and column of the fault.
void ParseStructureXml(pugi::xml_document& doc, std::string_view bytes);
