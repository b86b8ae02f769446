// The XML export: the settings header and an unchanged copy of the subtree.
#include "ExportXML.h"

#include <gtest/gtest.h>

#include "../SmallStack.h"
#include "Settings.h"

namespace {

// A Root holding a function with a fractional W and a collapsed code child whose Text ends in CR
// LF: attributes the copy must keep exactly.
constexpr const char* kWindowXml =
    R"x(<Root ID="-1" Name="Root" BegPos="0" EndPos="60" Expanded="True">)x"
    R"x(<RT_FUNCTION Mode="1201" Name="function f()" BegPos="6" EndPos="50" Expanded="True")x"
    R"x( X="70" Y="60" W="120.5" H="40" E="0">)x"
    R"x(<RT_Code Mode="210" Name="a;" BegPos="20" EndPos="21" Text="a;&#13;&#10;" Expanded="False")x"
    R"x( ShowDetailCode="2" X="70" Y="60"/>)x"
    R"x(</RT_FUNCTION></Root>)x";

std::string Serialized(const pugi::xml_document& doc) {
  std::ostringstream out;
  // format_raw writes no indentation or newlines, so two serialisations compare byte for byte.
  doc.save(out, "", pugi::format_raw);
  return out.str();
}

TEST(ChartXML, TheRootCarriesTheEightSettingsInTheirOrder) {
  struct Case {
    float Scale;
    const char* Text;
  } cases[] = {{1.0f, "1"}, {1.25f, "1.25"}, {0.8f, "0.800000011920929"}};
  pugi::xml_document window;
  window.load_string(kWindowXml);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    TKxConfig config = StartupConfig();
    // 0.8f is not exact in binary, and its value written to 15 significant digits reads
    // 0.800000011920929; 1 and 1.25 are exact and print short.
    config.Scale = c.Scale;
    config.FontName = "Grüße & \"Co\" <1>";
    config.FontColor = -16777201;
    const std::string bytes = ChartXML(window.document_element().first_child(), config);
    // Only the text before the copied subtree is compared: the declaration and the eight-attribute
    // Root. In the font name, &, " and < are escaped and > is left as is; the negative colour
    // stays a signed decimal.
    EXPECT_EQ(bytes.substr(0, bytes.find("<RT_FUNCTION")),
              std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Root Scale=\"") + c.Text +
                  "\" BaseWidth=\"60\" BaseHeight=\"20\" SpaceHorz=\"10\" SpaceVert=\"20\" "
                  "FontName=\"Grüße &amp; &quot;Co&quot; &lt;1>\" FontSize=\"9\" FontColor=\"-16777201\">");
  }
}

TEST(ChartXML, TheCopyEqualsTheWindowsSubtreeAndLeavesTheWindowUnchanged) {
  pugi::xml_document window;
  window.load_string(kWindowXml);
  const std::string before = Serialized(window);
  // Both the Root and its function are exported. Each time, the exported Root must hold exactly
  // one child, printed identically to the source node.
  for (XmlNode node : {window.document_element(), window.document_element().first_child()}) {
    SCOPED_TRACE(node.name());
    const std::string bytes = ChartXML(node, StartupConfig());
    pugi::xml_document exported;
    ASSERT_TRUE(exported.load_string(bytes.c_str()));
    EXPECT_EQ(ChildCount(exported.document_element()), 1);
    std::ostringstream copy, original;
    exported.document_element().first_child().print(copy, "", pugi::format_raw);
    node.print(original, "", pugi::format_raw);
    EXPECT_EQ(copy.str(), original.str());
    EXPECT_EQ(ChartXML(node, StartupConfig()), bytes);  // the same node twice gives the same file
  }
  EXPECT_EQ(Serialized(window), before);
}

// The copy, the text check and the writing walk the subtree without recursing per level.
TEST(ChartXML, ASubtreeNestedDeeperThanAStackHoldsIsExportedWhole) {
  pugi::xml_document window;
  XmlNode node = window.append_child("RT_FUNCTION");
  // 100000 IF levels under one function. Counted from the exported Root, that is 100001
  // first-child steps, the function included.
  for (int i = 0; i < 100000; ++i) node = node.append_child("RT_IF");
  SetAttr(node, "Name", "\xE4\xB8\xAD");  // text the export must check and escape, at the bottom
  // The export runs on a reduced stack, so code that recursed per level would overflow it.
  RunOnSmallStack([&] {
    pugi::xml_document exported;
    ASSERT_TRUE(exported.load_string(ChartXML(window.document_element(), StartupConfig()).c_str()));
    XmlNode deepest = exported.document_element();
    int levels = 0;
    for (; deepest.first_child(); deepest = deepest.first_child()) ++levels;
    EXPECT_EQ(levels, 100001);
    EXPECT_STREQ(deepest.attribute("Name").value(), "\xE4\xB8\xAD");
  });
}

}  // namespace
