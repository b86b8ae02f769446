/*
 * Wraps pugixml for the structure XML. It gives element-only child indexing, attribute setting
 * that keeps each existing attribute's position, and typed reads that throw XmlError naming the
 * node through DescribeNode. SerializeStructureXml lets pugixml write UTF-8 into Gb2312CrLfWriter,
 * which turns each LF into CR LF and feeds the text through a Gb2312XmlEncoder. ParseStructureXml
 * reads the declared encoding with a regex, converts GB2312-family text to UTF-8 with ConvertText,
 * parses it, and refuses any document type declaration.
 */
#include "XmlDoc.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <regex>
#include <utility>

#include "TextCodec.h"

int ChildCount(XmlNode node) {
  int count = 0;
  // Only element children count; text, comment and declaration nodes are skipped.
  for (XmlNode child = node.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element) ++count;
  return count;
}

XmlNode ChildAt(XmlNode node, int index) {
  if (index < 0) return XmlNode();
  for (XmlNode child = node.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element && index-- == 0) return child;
  return XmlNode();
}

namespace {

// The attribute to set: the node's own, or a new one after the others.
pugi::xml_attribute AttrToSet(XmlNode node, const char* name) {
  pugi::xml_attribute attr = node.attribute(name);
  // append_attribute puts a new attribute after the others; an existing one is set in place.
  return attr ? attr : node.append_attribute(name);
}

}  // namespace

void SetAttr(XmlNode node, const char* name, std::string_view value) {
  AttrToSet(node, name).set_value(value.data(), value.size());
}

void SetAttr(XmlNode node, const char* name, long long value) { AttrToSet(node, name).set_value(value); }

bool HasAttr(XmlNode node, const char* name) { return bool(node.attribute(name)); }

void RemoveAttr(XmlNode node, const char* name) { node.remove_attribute(name); }

std::string DescribeNode(XmlNode node) {
  if (!node) return "missing node";
  std::string text = node.name();
  pugi::xml_attribute beg = node.attribute("BegPos"), end = node.attribute("EndPos");
  // The range is shown only when both BegPos and EndPos exist, for example "If at 10-42".
  if (beg && end) text += std::string(" at ") + beg.value() + "-" + end.value();
  return text;
}

namespace {

pugi::xml_attribute RequireAttr(XmlNode node, const char* name) {
  // A null node throws here instead of reading an absent attribute as empty.
  if (!node) throw XmlError(std::string("missing node: cannot read attribute ") + name);
  pugi::xml_attribute attr = node.attribute(name);
  if (!attr) throw XmlError(DescribeNode(node) + ": attribute " + name + " is missing");
  return attr;
}

[[noreturn]] void ThrowNotNumber(XmlNode node, const char* name, const char* value) {
  throw XmlError(DescribeNode(node) + ": attribute " + name + " is not a number: \"" + value + "\"");
}

}  // namespace

std::string AttrText(XmlNode node, const char* name) { return RequireAttr(node, name).value(); }

std::string AttrTextOr(XmlNode node, const char* name, std::string_view fallback) {
  pugi::xml_attribute attr = node.attribute(name);
  return attr ? std::string(attr.value()) : std::string(fallback);
}

long long AttrInt(XmlNode node, const char* name) {
  const char* value = RequireAttr(node, name).value();
  std::string_view text(value);
  long long result = 0;
  // from_chars reads decimal without locale, leading spaces or '+'. The end check rejects trailing
  // text such as "12px", the empty check rejects "", and ec catches values out of range.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) ThrowNotNumber(node, name, value);
  return result;
}

double AttrReal(XmlNode node, const char* name) {
  const char* value = RequireAttr(node, name).value();
  std::string_view text(value);
  double result = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) ThrowNotNumber(node, name, value);
  return result;
}

void ResetDocument(pugi::xml_document& doc, const char* encoding) {
  // reset drops every node before the new declaration becomes the first child.
  doc.reset();
  XmlNode decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version").set_value("1.0");
  decl.append_attribute("encoding").set_value(encoding);
}

void ResetStructureDocument(pugi::xml_document& doc) { ResetDocument(doc, "GB2312"); }

namespace {

// pugixml's output with CR LF line ends, converted to GB2312 as it comes. pugixml writes line
// breaks inside attribute values as character references, so every raw LF it writes is a line
// end between nodes.
struct Gb2312CrLfWriter : pugi::xml_writer {
  std::string Text;
  // Declared after Text, so Text is already constructed when Encoder binds to it.
  Gb2312XmlEncoder Encoder{Text};
  void write(const void* data, size_t size) override {
    std::string_view bytes(static_cast<const char*>(data), size);
    // Splits at each LF: the text before it, then CR LF; the rest after the last LF goes at the
    // end. "a\nb" becomes "a", "\r\n", "b". A sequence split across two write calls is joined by
    // Encoder.
    for (size_t lf; (lf = bytes.find('\n')) != std::string_view::npos; bytes.remove_prefix(lf + 1)) {
      Encoder.Append(bytes.substr(0, lf));
      Encoder.Append("\r\n");
    }
    Encoder.Append(bytes);
  }
};

std::string DeclaredEncoding(std::string_view bytes) {
  // Built once and applied to the first 200 bytes only; with no declaration the text is read as
  // UTF-8. The name is upper-cased so "gbk" matches the comparisons below.
  static const std::regex declaration(R"(^\s*<\?xml[^>]*encoding\s*=\s*["']([A-Za-z0-9_.:-]+)["'])");
  std::string head(bytes.substr(0, std::min<size_t>(bytes.size(), 200)));
  std::smatch match;
  if (!std::regex_search(head, match, declaration)) return "UTF-8";
  std::string name = match[1];
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  return name;
}

std::string LineAndColumn(std::string_view text, ptrdiff_t offset) {
  offset = std::clamp<ptrdiff_t>(offset, 0, ptrdiff_t(text.size()));
  int line = 1, column = 1;
  for (ptrdiff_t i = 0; i < offset; ++i) {
    if (text[size_t(i)] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::string SerializeStructureXml(const pugi::xml_document& doc, const char* indent, size_t expectedBytes) {
  Gb2312CrLfWriter writer;
  writer.Text.reserve(expectedBytes);
  // pugixml writes UTF-8, and the writer's encoder turns it into GB2312 as it arrives.
  doc.save(writer, indent, pugi::format_indent, pugi::encoding_utf8);
  // Throws if the output ended inside a UTF-8 sequence.
  writer.Encoder.Finish();
  return std::move(writer.Text);
}

void ParseStructureXml(pugi::xml_document& doc, std::string_view bytes) {
  std::string encoding = DeclaredEncoding(bytes);
  std::string text;
  if (encoding == "GB2312" || encoding == "GBK" || encoding == "GB18030") {
    try {
      // The declared table itself: glibc's GB2312 maps A1A4 and A1AA to other characters than GBK
      // and GB18030 do, and the writer uses GB2312.
      text = ConvertText(bytes, encoding.c_str(), "UTF-8");
    } catch (const CodecError& error) {
      throw XmlError(std::string("XML document: ") + error.what());
    }
  } else if (encoding == "UTF-8" || encoding == "UTF8") {
    text = std::string(bytes);
  } else {
    throw XmlError("XML document: unsupported encoding " + encoding);
  }
  // Declaration and doctype nodes are kept so the loop below can find a doctype. Dropping
  // parse_wconv_attribute and parse_eol leaves whitespace in attribute values and CR LF line ends
  // as written.
  const unsigned flags = (pugi::parse_default | pugi::parse_declaration | pugi::parse_doctype) &
                         ~pugi::parse_wconv_attribute & ~pugi::parse_eol;
  pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), flags, pugi::encoding_utf8);
  if (!result)
    throw XmlError("XML document does not parse at " + LineAndColumn(text, result.offset) + ": " +
                   result.description());
  for (XmlNode child = doc.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_doctype) {
      // The document is emptied before throwing, so the caller never holds a tree that came with a
      // doctype.
      doc.reset();
      throw XmlError("XML document: document type declarations are not allowed");
    }
  // A text with only a declaration or comments parses, but has no element to read.
  if (!doc.document_element()) throw XmlError("XML document has no document element");
}
