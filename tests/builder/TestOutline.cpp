/*
 * Turns builder output into the readable outlines that TestWords.h describes. TestBuild scans a
 * source and links its brackets so tests can drive the builder directly. BuildOutline runs the
 * whole path from text to structure XML and parses that text back. Outline then walks the element
 * tree depth first, one line per element.
 */
#include <gtest/gtest.h>

#include "BracketMatch.h"
#include "GetXML.h"
#include "MessageSeam.h"
#include "TestWords.h"

TestBuild::TestBuild(std::string text)
    : Source(std::move(text)), Words(TestWords(Source)), Root(Doc.append_child("Root")), Builder(Source, Words) {
  // Partner links are filled in here, so every builder a test gets works on words whose brackets
  // are already linked.
  LinkBrackets(Words);
}

namespace {

void OutlineNode(XmlNode node, std::string_view source, int depth, std::string& out) {
  const long long beg = AttrInt(node, "BegPos"), end = AttrInt(node, "EndPos");
  std::string span;
  // BegPos and EndPos are inclusive, so a span from 3 to 5 prints three characters of source.
  if (beg == -1 && end == -1)
    span = "-";
  else if (end < beg)
    span = std::to_string(beg) + ">" + std::to_string(end);
  else
    span = std::string(source.substr(size_t(beg), size_t(end - beg + 1)));
  out += std::string(size_t(depth) * 2, ' ') + node.name();
  if (std::string(node.name()) == "RT_Code") {
    // Each code run's Text must equal its own slice of source, so every outline also checks the
    // runs' texts.
    EXPECT_EQ(AttrText(node, "Text"), span) << "Text of the run at " << beg;
    out += " [" + span + "]\n";
  } else {
    out += " " + AttrText(node, "Mode") + " \"" + AttrText(node, "Name") + "\" [" + span + "]\n";
  }
  for (int i = 0; i < ChildCount(node); ++i) OutlineNode(ChildAt(node, i), source, depth + 1, out);
}

}  // namespace

std::string Outline(XmlNode root, std::string_view source) {
  std::string out;
  for (int i = 0; i < ChildCount(root); ++i) OutlineNode(ChildAt(root, i), source, 0, out);
  return out;
}

std::string BuildOutline(std::string_view source) {
  std::vector<TKxWord> words = TestWords(source);
  const std::string xml = BuildStructureXml(source, words);
  if (xml.empty()) return "(no document)";
  pugi::xml_document doc;
  ParseStructureXml(doc, xml);
  return Outline(doc.document_element(), source);
}

void ExpectOutlines(const std::vector<OutlineCase>& cases) {
  for (const OutlineCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The recorder captures the messages the build shows while the case runs.
    platform::MessageRecorder recorder;
    EXPECT_EQ(BuildOutline(c.Source), c.Outline);
  }
}
