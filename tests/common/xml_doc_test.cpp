/*
 * Tests the structure-document helpers over pugixml: reading child elements by index, setting and
 * reading typed attributes, and parsing and serializing whole documents. Attribute errors throw
 * XmlError naming the node by tag and BegPos-EndPos range. Serialization writes a GB2312
 * declaration, CR LF line ends and character references for what GB2312 lacks, and parsing reads
 * that back. The round trips check that values, attribute order and every GB2312 character
 * survive, and that a document nested 100000 deep is handled on a small stack.
 */
#include "XmlDoc.h"

#include <gtest/gtest.h>

#include "../SmallStack.h"
#include "TextCodec.h"

namespace {

// The attribute names in document order, used to check where SetAttr places each attribute.
std::vector<std::string> AttributeNames(XmlNode node) {
  std::vector<std::string> names;
  for (pugi::xml_attribute a : node.attributes()) names.push_back(a.name());
  return names;
}

}  // namespace

TEST(XmlDoc, ChildrenByIndexSkipNonElements) {
  pugi::xml_document doc;
  ParseStructureXml(doc, "<Root><!-- c --><A/>text<B/></Root>");
  XmlNode root = doc.document_element();
  // The comment and the text node are not counted. An index past the last element, or below zero,
  // gives a null node rather than an error.
  EXPECT_EQ(ChildCount(root), 2);
  EXPECT_STREQ(ChildAt(root, 1).name(), "B");
  EXPECT_FALSE(ChildAt(root, 2));
  EXPECT_FALSE(ChildAt(root, -1));
}

TEST(XmlDoc, SettingAgainKeepsThePlace) {
  pugi::xml_document doc;
  XmlNode node = doc.append_child("RT_Code");
  SetAttr(node, "Mode", 210);
  SetAttr(node, "BegPos", 4);
  SetAttr(node, "Text", "x");
  // Setting an attribute that already exists changes its value where it stands, so Mode stays
  // first.
  SetAttr(node, "Mode", 301);
  EXPECT_EQ(AttributeNames(node), (std::vector<std::string>{"Mode", "BegPos", "Text"}));
  EXPECT_EQ(AttrInt(node, "Mode"), 301);
}

TEST(XmlDoc, TypedReadsNameNodeAndAttribute) {
  pugi::xml_document doc;
  ParseStructureXml(doc, R"(<Root><RT_IF Mode="301" BegPos="120" EndPos="340" Name="x" X="1.5"/></Root>)");
  XmlNode node = ChildAt(doc.document_element(), 0);
  EXPECT_DOUBLE_EQ(AttrReal(node, "X"), 1.5);
  // Messages name the node as its tag and BegPos-EndPos. "1.5" reads as a real but is refused as
  // an integer, and a null node throws as well.
  struct Case {
    const char* Attribute;
    const char* Message;
  } cases[] = {
      {"W", "RT_IF at 120-340: attribute W is missing"},
      {"Name", "RT_IF at 120-340: attribute Name is not a number: \"x\""},
      {"X", "RT_IF at 120-340: attribute X is not a number: \"1.5\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Attribute);
    try {
      AttrInt(node, c.Attribute);
      FAIL() << "no error";
    } catch (const XmlError& error) {
      EXPECT_STREQ(error.what(), c.Message);
    }
  }
  EXPECT_THROW(AttrInt(XmlNode(), "Mode"), XmlError);
}

TEST(XmlDoc, RoundTripKeepsValuesOrderAndWritesGb2312WithCrLf) {
  // The text mixes characters GB2312 has and lacks, CR LF, a lone LF, a tab and XML's special
  // characters, so escaping and line-end conversion are both exercised on one attribute value.
  const std::string text = "\xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80\r\n\tif (a < b && c) { s = \"q\"; }\n";
  pugi::xml_document doc;
  ResetStructureDocument(doc);
  XmlNode root = doc.append_child("Root");
  SetAttr(root, "ID", -1);
  SetAttr(root, "Name", "Root");
  XmlNode code = root.append_child("RT_Code");
  SetAttr(code, "Mode", 210);
  SetAttr(code, "Text", text);
  SetAttr(code, "Name", "code");

  const std::string bytes = SerializeStructureXml(doc);
  EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n", 0), 0u) << bytes;
  EXPECT_NE(bytes.find("\xD6\xD0\xCE\xC4 &#128512;"), std::string::npos) << bytes;
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  for (size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\n') {
      ASSERT_EQ(bytes[i - 1], '\r') << "bare LF at " << i;
    }

  pugi::xml_document back;
  ParseStructureXml(back, bytes);
  XmlNode backCode = ChildAt(back.document_element(), 0);
  // The value reads back exactly, its CR, lone LF and tab included, so writing CR LF line ends
  // does not alter attribute text.
  EXPECT_EQ(AttrText(backCode, "Text"), text);
  EXPECT_EQ(AttributeNames(backCode), (std::vector<std::string>{"Mode", "Text", "Name"}));
  EXPECT_EQ(AttributeNames(back.document_element()), (std::vector<std::string>{"ID", "Name"}));
}

TEST(XmlDoc, EveryGb2312CharacterReadsBackAsItself) {
  // Each character of the writer's GB2312 table in an element of its own, UTF-8 as the builder
  // gives it.
  std::vector<std::string> characters;
  // 87 lead bytes by 94 trail bytes give 8178 cells. ConvertText throwing marks an empty cell, and
  // exactly 7445 cells must convert.
  for (int lead = 0xA1; lead <= 0xF7; ++lead)
    for (int trail = 0xA1; trail <= 0xFE; ++trail) try {
        characters.push_back(ConvertText(std::string{char(lead), char(trail)}, "GB2312", "UTF-8"));
      } catch (const CodecError&) {  // a cell GB2312 leaves empty
      }
  ASSERT_EQ(characters.size(), 7445u);
  pugi::xml_document doc;
  ResetStructureDocument(doc);
  XmlNode root = doc.append_child("Root");
  for (const std::string& character : characters) SetAttr(root.append_child("RT_Code"), "Text", character);

  pugi::xml_document back;
  ParseStructureXml(back, SerializeStructureXml(doc));
  ASSERT_EQ(ChildCount(back.document_element()), int(characters.size()));
  int index = 0;
  for (XmlNode node = back.document_element().first_child(); node; node = node.next_sibling(), ++index)
    EXPECT_EQ(AttrText(node, "Text"), characters[size_t(index)]) << "character " << index;
}

// Reading, writing and freeing a document do not recurse per level, however deep it nests.
TEST(XmlDoc, ADocumentNestedDeeperThanAStackHoldsReadsAndWritesBack) {
  std::string xml = R"(<?xml version="1.0" encoding="GB2312"?>)";
  for (int i = 0; i < 100000; ++i) xml += R"(<RT_IF Mode="301">)";
  for (int i = 0; i < 100000; ++i) xml += "</RT_IF>";
  // The whole parse, write and reparse runs on a small stack, so any recursion per nesting level
  // would overflow it.
  RunOnSmallStack([&] {
    pugi::xml_document doc;
    ParseStructureXml(doc, xml);
    const std::string bytes = SerializeStructureXml(doc, "");
    pugi::xml_document back;
    ParseStructureXml(back, bytes);
    XmlNode deepest = back.document_element();
    int levels = 1;
    // Descends by first child from the document element, which counts as level 1, until an element
    // has no child.
    for (; ChildAt(deepest, 0); deepest = ChildAt(deepest, 0)) ++levels;
    EXPECT_EQ(levels, 100000);
    EXPECT_EQ(AttrInt(deepest, "Mode"), 301);
  });
}

TEST(XmlDoc, BadDocumentsGiveClearErrors) {
  struct Case {
    const char* Name;
    std::string Bytes;
    const char* Expected;
  } cases[] = {
      {"unclosed", "<Root>\r\n  <A>\r\n</Root>", "XML document does not parse at line 3, column 3"},
      {"external entity",
       "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><Root a=\"&x;\"/>",
       "document type declarations are not allowed"},
      {"empty", "", "does not parse"},
      {"bad bytes", "<?xml version=\"1.0\" encoding=\"GB2312\"?><Root a=\"\xFF\xFF\xFF\"/>", "cannot convert"},
  };
  // Parse errors give a one-based line and column. A document type declaration is refused
  // outright, and bytes that do not convert from the declared encoding are reported as such.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    pugi::xml_document doc;
    try {
      ParseStructureXml(doc, c.Bytes);
      FAIL() << "no error";
    } catch (const XmlError& error) {
      EXPECT_NE(std::string(error.what()).find(c.Expected), std::string::npos) << error.what();
    }
  }
}
