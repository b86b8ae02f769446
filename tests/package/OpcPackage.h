// The zip and packaging layer of an Office package (.docx, .vsdx) read back as a strict reader
// reads it: the parts, their content types and their relationships.
#pragma once

#include <pugixml.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

// One relationship: its type's last segment ("officeDocument", "page") and the part it targets.
struct PackageRelationship {
  std::string Type;
  std::string Target;  // part name without the leading slash, as "visio/pages/page1.xml"
};

struct OpcPackage {
  std::vector<std::string> Names;                 // part names in zip order
  std::map<std::string, std::string> Bytes;       // every part's bytes, by name
  std::map<std::string, pugi::xml_document> Xml;  // every well-formed XML part, by name
  std::map<std::string, std::string> Defaults;    // content types by lower-case extension: "xml" -> type
  std::map<std::string, std::string> Overrides;   // content-type overrides: "/word/document.xml" -> type
  // Internal relationships by source part ("" for the package) and id.
  std::map<std::string, std::map<std::string, PackageRelationship>> Relationships;

  // Whether the zip holds an entry of that name.
  bool Has(const std::string& name) const;
  // The part's content type, its override's or else its extension's; empty when it has none.
  std::string ContentType(const std::string& name) const;
  // The parsed part, or an empty node when the part is missing or not well-formed.
  pugi::xml_node Root(const std::string& name) const;
  // The relationship id of source, if there is one.
  std::optional<PackageRelationship> FindRelationship(const std::string& source, const std::string& id) const;
  // The targets of source's relationships of type, in id order.
  std::vector<std::string> TargetsOfType(const std::string& source, const std::string& type) const;
};

// Reads the package bytes, appending to problems what a reader rejects in the zip (an entry whose
// bytes do not match their CRC), the parts (duplicate names, XML parts, by their content type,
// that are not well-formed), the content types and the relationships (duplicate ids, missing
// sources and targets).
OpcPackage ReadOpcPackage(const std::string& bytes, std::vector<std::string>& problems);
