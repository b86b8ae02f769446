#include "SafeXml.h"

#include <sstream>

#include "TextCodec.h"

namespace {

void MakeSafe(pugi::xml_node node) {
  for (pugi::xml_attribute attr : node.attributes()) attr.set_value(XmlSafeText(attr.value()).c_str());
  if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
    node.set_value(XmlSafeText(node.value()).c_str());
}

}  // namespace

std::string SaveExportXml(pugi::xml_document& doc, bool lineBreaks) {
  // An explicit walk: exported subtrees may be nested deeper than a recursion should go.
  struct Walker : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& node) override {
      MakeSafe(node);
      return true;
    }
  } walker;
  doc.traverse(walker);
  std::ostringstream bytes;
  doc.save(bytes, "", lineBreaks ? pugi::format_indent : pugi::format_raw, pugi::encoding_utf8);
  return bytes.str();
}

void DeclareStandalonePart(pugi::xml_document& doc) {
  pugi::xml_node declaration = doc.prepend_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  declaration.append_attribute("standalone") = "yes";
}
