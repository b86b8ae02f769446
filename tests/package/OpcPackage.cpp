/*
 * Reads an Office package from bytes in memory the way a strict reader would, collecting problems
 * instead of stopping at the first. ReadOpcPackage unzips the entries with libzip and verifies
 * each CRC with zlib. It records the names and bytes, parses [Content_Types].xml to fill Defaults
 * and Overrides, and then parses every part whose content type ends in "xml". Finally it checks
 * content types and resolves .rels parts into Relationships. This order matters: content types
 * must be known before XML parts can be chosen, and relationships read only parts that parsed. The
 * OpcPackage lookup methods then serve the docx and vsdx checks.
 */
#include "OpcPackage.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "WellFormedXml.h"
#include "XmlNames.h"

namespace {

constexpr const char* kContentTypesNs = "http://schemas.openxmlformats.org/package/2006/content-types";
constexpr const char* kRelationshipsNs = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr const char* kContentTypesPart = "[Content_Types].xml";

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

struct ZipEntry {
  std::string Name;
  std::string Bytes;
};

// The entries of the zip in their order, none when it does not open; a problem for a zip that does
// not open, an entry that cannot be read and an entry whose bytes do not match their CRC.
std::optional<std::vector<ZipEntry>> ReadZipEntries(const std::string& bytes, std::vector<std::string>& problems) {
  zip_error_t error;
  zip_error_init(&error);
  // The buffer is not handed over to libzip (freep 0), so bytes must outlive the archive;
  // ZIP_CHECKCONS asks for consistency checks while opening.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
  if (!archive) {
    problems.push_back("not a zip file: " + std::string(zip_error_strerror(&error)));
    zip_error_fini(&error);
    // On a failed open the source still belongs to this code and is freed here; after a successful
    // open the archive owns it and zip_discard releases both.
    if (source) zip_source_free(source);
    return std::nullopt;
  }
  std::vector<ZipEntry> entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t stat;
    zip_file_t* file = zip_stat_index(archive, zip_uint64_t(i), 0, &stat) == 0
                           ? zip_fopen_index(archive, zip_uint64_t(i), 0)
                           : nullptr;
    // When stat fails the entry has no usable name, so it is reported by index, as "entry 3".
    const std::string name = file ? stat.name : "entry " + std::to_string(i);
    std::string content(file ? size_t(stat.size) : 0, '\0');
    const bool read = file && zip_fread(file, content.data(), content.size()) == zip_int64_t(content.size());
    if (file) zip_fclose(file);
    // An entry that cannot be read in full is reported and left out entirely, so it appears in
    // neither Names nor Bytes.
    if (!read) {
      problems.push_back("unreadable zip entry: " + name);
      continue;
    }
    // crc32(0, nullptr, 0) gives zlib's starting value; the entry is still kept after a CRC
    // mismatch so later checks can run.
    const uLong crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(content.data()), uInt(content.size()));
    if (crc != stat.crc) problems.push_back("CRC error: " + name);
    entries.push_back({name, std::move(content)});
  }
  zip_discard(archive);
  return entries;
}

// The package part a .rels part describes: "word/_rels/document.xml.rels" -> "word/document.xml",
// "_rels/.rels" -> "" (the package).
std::string RelationshipSource(const std::string& relsName) {
  // A part's relationships live in a _rels folder beside it, named after it with .rels appended.
  // So the source is the folder above _rels plus the file name minus its five-character ".rels"
  // suffix. A root "x.rels" gives "x".
  const size_t slash = relsName.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : relsName.substr(0, slash);
  const std::string file = relsName.substr(slash + 1);
  if (file == ".rels") return "";
  const size_t parentEnd = folder.rfind('/');
  const std::string parent = parentEnd == std::string::npos ? "" : folder.substr(0, parentEnd + 1);
  return parent + file.substr(0, file.size() - 5);
}

// The part name a relationship target names from the part source ("" for the package).
std::string ResolveTarget(const std::string& source, const std::string& target) {
  std::vector<std::string> segments;
  // Relative targets resolve against the source's folder: from "word/document.xml", "media/a.png"
  // gives "word/media/a.png" and "../customXml/item1.xml" gives "customXml/item1.xml". A target
  // starting with '/' ignores the source, and its empty first segment is dropped.
  const std::string base = source.substr(0, source.rfind('/') == std::string::npos ? 0 : source.rfind('/') + 1);
  const std::string path = target.starts_with('/') ? target : base + target;
  for (size_t start = 0; start <= path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string segment = path.substr(start, end - start);
    if (segment == "..") {
      // A ".." above the top is ignored rather than reported.
      if (!segments.empty()) segments.pop_back();
    } else if (!segment.empty() && segment != ".") {
      segments.push_back(segment);
    }
    start = end + 1;
  }
  std::string resolved;
  for (const std::string& segment : segments) resolved += (resolved.empty() ? "" : "/") + segment;
  return resolved;
}

void CheckContentTypes(const OpcPackage& package, std::vector<std::string>& problems) {
  for (const auto& [name, bytes] : package.Bytes)
    if (name != kContentTypesPart && package.ContentType(name).empty()) problems.push_back("no content type: " + name);
  for (const auto& [partName, type] : package.Overrides)
    if (!package.Has(partName.substr(1))) problems.push_back("override for missing part " + partName);
}

// Parses the part into the package's XML parts when it is well-formed, else reports it.
void ParseXmlPart(OpcPackage& package, const std::string& name, std::vector<std::string>& problems) {
  const auto bytes = package.Bytes.find(name);
  if (bytes == package.Bytes.end()) return;
  // package.Xml[name] creates the document the parser fills, so a part that fails to parse must be
  // erased again; otherwise Root would find a half-loaded document.
  const std::string problem = ParseWellFormedXml(bytes->second, package.Xml[name]);
  if (problem.empty()) return;
  problems.push_back("not well-formed: " + name + ": " + problem);
  package.Xml.erase(name);
}

void ReadRelationships(OpcPackage& package, std::vector<std::string>& problems) {
  for (const std::string& name : package.Names) {
    // Only .rels parts that parsed are read, in zip order.
    if (!name.ends_with(".rels") || !package.Xml.contains(name)) continue;
    const std::string source = RelationshipSource(name);
    // A package-level rels part has source "" and never needs a source part.
    if (!source.empty() && !package.Has(source)) problems.push_back("rels for missing source " + source);
    std::set<std::string> ids;
    bool duplicate = false;
    for (pugi::xml_node relationship : ChildElements(package.Root(name), kRelationshipsNs, "Relationship")) {
      const std::string id = relationship.attribute("Id").value();
      duplicate |= !ids.insert(id).second;
      // External relationships point outside the package; they are neither resolved nor recorded.
      if (std::string_view(relationship.attribute("TargetMode").value()) == "External") continue;
      const std::string target = ResolveTarget(source, relationship.attribute("Target").value());
      if (!package.Has(target)) problems.push_back(name + ": target missing " + target);
      const std::string type = relationship.attribute("Type").value();
      package.Relationships[source][id] = {type.substr(type.rfind('/') + 1), target};
    }
    if (duplicate) problems.push_back("duplicate relationship Id in " + name);
  }
}

}  // namespace

bool OpcPackage::Has(const std::string& name) const {
  // A linear search over Names, so directory entries count as present even though they have no
  // bytes.
  return std::find(Names.begin(), Names.end(), name) != Names.end();
}

std::string OpcPackage::ContentType(const std::string& name) const {
  // An override wins over a default. Defaults are keyed by lower-case extension, so
  // "word/media/a.PNG" finds the "png" default.
  if (const auto found = Overrides.find('/' + name); found != Overrides.end()) return found->second;
  const size_t dot = name.rfind('.');
  const auto found = dot == std::string::npos ? Defaults.end() : Defaults.find(Lower(name.substr(dot + 1)));
  return found == Defaults.end() ? "" : found->second;
}

pugi::xml_node OpcPackage::Root(const std::string& name) const {
  const auto found = Xml.find(name);
  return found == Xml.end() ? pugi::xml_node() : found->second.document_element();
}

std::optional<PackageRelationship> OpcPackage::FindRelationship(const std::string& source,
                                                                const std::string& id) const {
  const auto relationships = Relationships.find(source);
  if (relationships == Relationships.end()) return std::nullopt;
  const auto found = relationships->second.find(id);
  if (found == relationships->second.end()) return std::nullopt;
  return found->second;
}

// Relationships is ordered by id, which gives the targets in id order and makes comparing them
// with a fixed vector reliable.
std::vector<std::string> OpcPackage::TargetsOfType(const std::string& source, const std::string& type) const {
  std::vector<std::string> targets;
  if (const auto found = Relationships.find(source); found != Relationships.end())
    for (const auto& [id, relationship] : found->second)
      if (relationship.Type == type) targets.push_back(relationship.Target);
  return targets;
}

OpcPackage ReadOpcPackage(const std::string& bytes, std::vector<std::string>& problems) {
  OpcPackage package;
  std::optional<std::vector<ZipEntry>> entries = ReadZipEntries(bytes, problems);
  // A zip that does not open yields an empty package; its problem is already in the list.
  if (!entries) return package;
  std::set<std::string> lowerNames;
  bool duplicate = false;
  for (ZipEntry& entry : *entries) {
    // Duplicate names are compared case-insensitively, so "A.xml" and "a.xml" clash; both are
    // still kept in Names.
    duplicate |= !lowerNames.insert(Lower(entry.Name)).second;
    package.Names.push_back(entry.Name);
    // Names ending in '/' are directory entries and get no bytes.
    if (!entry.Name.ends_with('/')) package.Bytes[entry.Name] = std::move(entry.Bytes);
  }
  if (duplicate) problems.push_back("duplicate part names");
  ParseXmlPart(package, kContentTypesPart, problems);
  const pugi::xml_node types = package.Root(kContentTypesPart);
  // Without a well-formed Types root nothing else can be typed, so reading stops with only the
  // zip-level results.
  if (!IsElement(types, kContentTypesNs, "Types")) {
    problems.push_back("no [Content_Types].xml");
    return package;
  }
  for (pugi::xml_node entry : ChildElements(types, kContentTypesNs, "Default"))
    package.Defaults[Lower(entry.attribute("Extension").value())] = entry.attribute("ContentType").value();
  for (pugi::xml_node entry : ChildElements(types, kContentTypesNs, "Override"))
    package.Overrides[entry.attribute("PartName").value()] = entry.attribute("ContentType").value();
  for (const auto& [name, partBytes] : package.Bytes)
    if (name != kContentTypesPart && package.ContentType(name).ends_with("xml")) ParseXmlPart(package, name, problems);
  CheckContentTypes(package, problems);
  ReadRelationships(package, problems);
  return package;
}
