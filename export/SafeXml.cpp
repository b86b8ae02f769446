/*
 * Makes exported XML acceptable to a strict parser. Before serializing, it walks the tree and
 * rewrites in place every attribute value, and every text or CDATA content, that holds a byte
 * outside printable ASCII, tab and line breaks. It then writes UTF-8 into a string. Both writers
 * change the caller's tree this way, so saving also edits the document. DeclareStandalonePart only
 * prepends a declaration node.
 */
#include "SafeXml.h"

#include "TextCodec.h"

namespace {

// Printable ASCII, tabs and line breaks: text that XmlSafeText would return unchanged.
bool PlainText(const char* text) {
  for (; *text; ++text) {
    const unsigned char byte = static_cast<unsigned char>(*text);
    // Bytes from 0x7F up cover DEL and every byte of a multi-byte UTF-8 sequence, so any non-ASCII
    // text goes through XmlSafeText.
    if (byte >= 0x7F || (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r')) return false;
  }
  return true;
}

void MakeSafe(pugi::xml_node node) {
  for (pugi::xml_attribute attr : node.attributes())
    if (!PlainText(attr.value())) attr.set_value(XmlSafeText(attr.value()).c_str());
  if ((node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) && !PlainText(node.value()))
    node.set_value(XmlSafeText(node.value()).c_str());
}

// Makes node and its subtree safe; an explicit walk, as exported subtrees may be nested deeper than
// a recursion should go.
void MakeSafeTree(pugi::xml_node node) {
  struct Walker : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& node) override {
      MakeSafe(node);
      return true;
    }
  } walker;
  // traverse calls for_each only on descendants, so the start node is handled here first.
  MakeSafe(node);
  node.traverse(walker);
}

struct AppendingWriter : pugi::xml_writer {
  explicit AppendingWriter(std::string& bytes) : Bytes(bytes) {}
  // Each chunk pugixml emits is appended, so AppendExportXml adds after whatever bytes already
  // holds.
  void write(const void* data, size_t size) override { Bytes.append(static_cast<const char*>(data), size); }
  std::string& Bytes;
};

}  // namespace

std::string SaveExportXml(pugi::xml_document& doc, bool lineBreaks) {
  MakeSafeTree(doc);
  std::string bytes;
  AppendingWriter writer(bytes);
  doc.save(writer, "", lineBreaks ? pugi::format_indent : pugi::format_raw, pugi::encoding_utf8);
  return bytes;
}

void AppendExportXml(pugi::xml_node node, std::string& bytes) {
  MakeSafeTree(node);
  AppendingWriter writer(bytes);
  node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
}

void DeclareStandalonePart(pugi::xml_document& doc) {
  pugi::xml_node declaration = doc.prepend_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  declaration.append_attribute("standalone") = "yes";
}
