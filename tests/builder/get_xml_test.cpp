/*
 * Drives the structure builder end to end. Each test turns source text and its word list into the
 * XML document, either directly or through the outline and the counted-memory entry point, and
 * checks nodes, spans and attribute text. A MessageRecorder created in a test collects every
 * message reported while it lives, so a test can demand silence or an exact list. Documents are
 * read back with ParseStructureXml and walked with ChildCount, ChildAt and the Attr helpers. The
 * cases cover outlines, empty results, unmatched brackets, the GB2312 and CRLF output form, cut
 * characters and NULs, a corrupt word list, very deep or long input and random word soups.
 */
#include "GetXML.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "CountedData.h"
#include "MessageSeam.h"
#include "TestWords.h"
#include "TextCodec.h"

namespace {

// Scans the source into words with TestWords and builds from them, for tests that need no
// hand-made word list.
std::string Build(std::string_view source) {
  std::vector<TKxWord> words = TestWords(source);
  return BuildStructureXml(source, words);
}

// The spans of the nodes that hold source words themselves (runs and jumps), in document order.
void LeafSpans(XmlNode node, std::vector<std::pair<long long, long long>>& spans) {
  // Recording a node before recursing into it gives pre-order, which the random-soup test then
  // requires to be strictly increasing.
  for (int i = 0; i < ChildCount(node); ++i) {
    XmlNode child = ChildAt(node, i);
    const std::string_view name = child.name();
    if (name == "RT_Code" || name == "RT_JUMP") spans.emplace_back(AttrInt(child, "BegPos"), AttrInt(child, "EndPos"));
    LeafSpans(child, spans);
  }
}

// Keeps the names in the order the element stores them, so comparing with a list checks both the
// set and the order of the attributes.
std::vector<std::string> AttributeNames(XmlNode node) {
  std::vector<std::string> names;
  for (pugi::xml_attribute a : node.attributes()) names.push_back(a.name());
  return names;
}

}  // namespace

TEST(GetXML, BuildsFunctionsBranchesLoopsAndRuns) {
  // Text outside the two PHP regions, such as the html tag and the word tail, must appear in no
  // node, while the line comment stays inside the first run.
  const std::string source =
      "<html> <?php\n"
      "$a = 1; // one\n"
      "function f ( $x ) { if ( $x ) { return $x ; } else g ( ) ; }\n"
      "while ( $a ) { $a -- ; }\n"
      "?> tail <?php $b ; ?>";
  platform::MessageRecorder recorder;
  // The function node's span starts at its brace block rather than at the function word, while the
  // if and while nodes include their keyword.
  EXPECT_EQ(BuildOutline(source),
            "RT_Code [$a = 1; // one]\n"
            "RT_FUNCTION 1201 \"f\" [{ if ( $x ) { return $x ; } else g ( ) ; }]\n"
            "  RT_IF 301 \"( $x )\" [if ( $x ) { return $x ; } else g ( ) ;]\n"
            "    RT_Yes 303 \"YES\" [{ return $x ; }]\n"
            "      RT_JUMP 1005 \"return $x ;\" [return $x ;]\n"
            "    RT_No 305 \"No\" [g ( ) ;]\n"
            "      RT_Code [g ( ) ;]\n"
            "RT_WHILE 601 \"( $a )\" [while ( $a ) { $a -- ; }]\n"
            "  RT_Body 503 \"Body\" [{ $a -- ; }]\n"
            "    RT_Code [$a -- ;]\n"
            "RT_Code [$b ;]\n");
  // A well-formed source must build without any message.
  EXPECT_TRUE(recorder.Texts().empty());
}

// For regions without words the Root still spans the whole 17-byte text, so its EndPos is 16, the
// offset of the last byte.
TEST(GetXML, ResultsWithoutStructure) {
  struct Case {
    const char* Name;
    std::string Source;
    const char* Result;  // the whole text, or a part of it when the result is a document
  } cases[] = {
      {"empty text", "", ""},
      {"no opening tag", "<html> a ( b ) { } </html>", ""},
      {"regions without words", "<?php ?> x <?= ?>",
       "<Root ID=\"-1\" Name=\"Root\" Expanded=\"1\" BegPos=\"0\" EndPos=\"16\" />"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    platform::MessageRecorder recorder;
    const std::string xml = Build(c.Source);
    // An empty Result demands a wholly empty output; testing it with find would always pass, since
    // every string contains the empty string.
    if (*c.Result == '\0')
      EXPECT_EQ(xml, "");
    else
      EXPECT_NE(xml.find(c.Result), std::string::npos) << xml;
    EXPECT_TRUE(recorder.Texts().empty());
  }
}

// Each unmatched opening brace is reported once, with its own offset as both Beg and End (6 and 12
// here), and the words are still built as one run.
TEST(GetXML, ReportsEveryUnmatchedOpenerAndStillBuilds) {
  const std::string source = "<?php { a ; { b ; ?>";
  platform::MessageRecorder recorder;
  EXPECT_EQ(BuildOutline(source), "RT_Code [{ a ; { b ;]\n");
  EXPECT_EQ(recorder.Texts(), (std::vector<std::string>{"Cannot found linkID when ID=1, Beg=6,End=6",
                                                        "Cannot found linkID when ID=4, Beg=12,End=12"}));
}

TEST(GetXML, DeclarationGb2312CrLfAndAttributeOrder) {
  // 100 bytes, with a Chinese comment and a tab inside a run.
  std::string source =
      "<?php function f(){switch(x){case 1:break;default:do{}while(y);}}\n"
      "a\t; /* \xE4\xB8\xAD */ for(;;)b;if(c){}";
  // Padding to exactly 100 bytes makes the Root's EndPos 99, checked after parsing.
  source += std::string(100 - source.size(), ' ');
  const std::string xml = Build(source);
  // rfind from position 0 can only match at the start, so this checks that the declaration is the
  // prefix.
  EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n", 0), 0u) << xml;
  EXPECT_EQ(xml.substr(xml.size() - 2), "\r\n");
  // Every LF must follow a CR; xml[i - 1] stays in range because the declaration makes byte 0 a
  // '<'.
  for (size_t i = 0; i < xml.size(); ++i)
    if (xml[i] == '\n') {
      ASSERT_EQ(xml[i - 1], '\r') << "bare LF at " << i;
    }
  EXPECT_NE(xml.find("\xD6\xD0"), std::string::npos) << "GB2312 bytes of the comment";
  EXPECT_NE(xml.find("a&#09;;"), std::string::npos) << "the tab survives as a reference";

  // Expected attributes per element, in order: the branch parts RT_Yes, RT_No, RT_Body and
  // RT_CASE_ITEM put Name before the positions, the other kinds put it after them.
  const std::map<std::string, std::vector<std::string>> order = {
      {"Root", {"ID", "Name", "Expanded", "BegPos", "EndPos"}},
      {"RT_Code", {"Mode", "BegPos", "EndPos", "Text", "Name", "Expanded"}},
      {"RT_FUNCTION", {"Mode", "BegPos", "EndPos", "Name"}},
      {"RT_IF", {"Mode", "BegPos", "EndPos", "Name"}},
      {"RT_Yes", {"Mode", "Name", "BegPos", "EndPos"}},
      {"RT_No", {"Mode", "Name", "BegPos", "EndPos"}},
      {"RT_FOR", {"Mode", "BegPos", "EndPos", "Name"}},
      {"RT_REPEAT", {"Mode", "BegPos", "EndPos", "Name"}},
      {"RT_Body", {"Mode", "Name", "BegPos", "EndPos"}},
      {"RT_CASE", {"Mode", "BegPos", "EndPos", "Name"}},
      {"RT_CASE_ITEM", {"Mode", "Name", "BegPos", "EndPos"}},
      {"RT_JUMP", {"Mode", "BegPos", "EndPos", "Name"}},
  };
  pugi::xml_document doc;
  ParseStructureXml(doc, xml);
  EXPECT_EQ(AttrInt(doc.document_element(), "EndPos"), 99);
  std::map<std::string, int> seen;
  for (const pugi::xpath_node& found : doc.select_nodes("//*")) {
    XmlNode node = found.node();
    SCOPED_TRACE(node.name());
    ++seen[node.name()];
    ASSERT_TRUE(order.count(node.name()));
    EXPECT_EQ(AttributeNames(node), order.at(node.name()));
  }
  // Every element name in the table must occur, so the source has to keep producing each
  // construct.
  EXPECT_EQ(seen.size(), order.size());
  XmlNode code = doc.select_node("/Root/RT_Code").node();
  // Once parsed back, the run's Text equals the source bytes again, tab and comment included.
  EXPECT_EQ(AttrText(code, "Text"), "a\t; /* \xE4\xB8\xAD */");
}

TEST(GetXML, TextCutInsideACharacterBecomesReplacementCharacters) {
  std::string source = "<?php \xE4\xB8\xAD ;";
  std::vector<TKxWord> words = TestWords(source);
  // Word 1 starts at byte 6, the first of the three bytes; moving its start to 7 cuts the
  // character, so two stray bytes open the run.
  words[1].BegPos = 7;  // the middle of the three bytes
  pugi::xml_document doc;
  ParseStructureXml(doc, BuildStructureXml(source, words));
  // Each of the two stray bytes becomes one replacement character ahead of the rest of the run.
  EXPECT_EQ(AttrText(doc.select_node("//RT_Code").node(), "Text"), "\xEF\xBF\xBD\xEF\xBF\xBD ;");
}

TEST(GetXML, NulShowsAsAReplacementCharacterAndKeepsTheRestOfTheText) {
  using namespace std::string_literals;
  // The s suffix keeps the embedded NULs in the string, where a plain literal would end.
  const std::string source = "<?php if ( $a == \"x\0y\" ) { $s = \"ab\0cd \xE4\xB8\xAD\" ; return \"\x01\" ; }"s;
  struct Case {
    const char* Name;
    const char* Node;
    const char* Attribute;
    std::string Source;  // the bytes BegPos..EndPos select
    std::string Value;
  } cases[] = {
      {"condition", "//RT_IF", "Name", "( $a == \"x\0y\" )"s, "( $a == \"x\xEF\xBF\xBDy\" )"},
      {"run", "//RT_Code", "Text", "$s = \"ab\0cd \xE4\xB8\xAD\" ;"s,
       "$s = \"ab\xEF\xBF\xBD"
       "cd \xE4\xB8\xAD\" ;"},
      {"other control characters stay", "//RT_JUMP", "Name", "return \"\x01\" ;", "return \"\x01\" ;"},
  };
  pugi::xml_document doc;
  ParseStructureXml(doc, Build(source));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    XmlNode node = doc.select_node(c.Node).node();
    EXPECT_EQ(AttrText(node, c.Attribute), c.Value);
    const long long beg = AttrInt(node, "BegPos");
    // BegPos and EndPos are inclusive offsets into the original bytes, so the selection must hold
    // the raw NUL even though the attribute shows a replacement for it.
    const std::string selected = source.substr(size_t(beg), size_t(AttrInt(node, "EndPos") - beg + 1));
    EXPECT_NE(selected.find(c.Source), std::string::npos) << selected;
  }
}

TEST(GetXML, CountedBoundaryFailureAndReferenceCount) {
  const std::string source = "<?php a ; ?>";
  std::vector<TKxWord> scanned = TestWords(source);
  // The entry point works on counted allocations, so the text and the words are copied into them
  // first.
  char* text = AllocCountedString(source);
  TKxWord* words = AllocWords(int32_t(scanned.size()));
  std::copy(scanned.begin(), scanned.end(), words);

  platform::MessageRecorder recorder;
  char* result = nullptr;
  RunGetXML(&result, text, words);
  EXPECT_NE(std::string(CountedStringView(result)).find("Text=\"a ;\""), std::string::npos);
  // The call must leave the word list's reference count where it found it.
  EXPECT_EQ(WordsRefCount(words), 1);
  FreeCountedString(result);

  // A negative length in the header just before the first word makes the list invalid.
  reinterpret_cast<CountedHeader*>(words)[-1].Length = -3;  // a corrupt list
  RunGetXML(&result, text, words);
  // On failure the result stays null, exactly one message is reported and the reference count is
  // back at 1.
  EXPECT_EQ(result, nullptr);
  EXPECT_EQ(recorder.Texts(), std::vector<std::string>{"GetXML DLL false! "});
  EXPECT_EQ(WordsRefCount(words), 1);

  FreeWords(words);
  FreeCountedString(text);
}

TEST(GetXML, HostileInput) {
  platform::MessageRecorder recorder;

  // 10,000 nested blocks and 10,000 nested ifs build and parse back without deep recursion.
  std::string nested = "<?php ";
  // The 10,000 plain braces add no levels to the tree; only the ifs do, which the depth of exactly
  // 20,000 confirms.
  for (int i = 0; i < 10000; ++i) nested += "{ ";
  for (int i = 0; i < 10000; ++i) nested += "if ( a ) { ";
  nested += "x ;";
  for (int i = 0; i < 20000; ++i) nested += " }";
  pugi::xml_document doc;
  ParseStructureXml(doc, Build(nested));
  int depth = 0;
  // At each level the walk descends into the first child that has children of its own, and stops
  // at a node with only leaves.
  for (XmlNode node = doc.document_element();;) {
    XmlNode inner;
    for (int i = 0; i < ChildCount(node) && !inner; ++i)
      if (ChildCount(ChildAt(node, i)) > 0) inner = ChildAt(node, i);
    if (!inner) break;
    node = inner;
    ++depth;
  }
  EXPECT_EQ(depth, 20000);  // an RT_IF and its RT_Yes per level

  // 100,000 unmatched openers among plain words: the first ones one by one, the rest counted.
  std::string open = "<?php ";
  for (int i = 0; i < 100000; ++i) open += "( a ";
  const size_t before = recorder.Texts().size();
  EXPECT_FALSE(Build(open).empty());
  // Only kMaxLinkMessages openers are listed one by one, followed by a single summary line.
  ASSERT_EQ(recorder.Texts().size() - before, kMaxLinkMessages + 1);
  EXPECT_EQ(recorder.Texts()[before], "Cannot found linkID when ID=1, Beg=6,End=6");
  // The summary counts the openers left unlisted: 100,000 minus those listed.
  EXPECT_EQ(recorder.Texts().back(),
            std::to_string(100000 - kMaxLinkMessages) + " more brackets without partner are not listed.");

  // Words at the very end of the text and beyond it stay inside the text.
  const std::string source = "<?php if ( a ) b";
  std::vector<TKxWord> words = TestWords(source);
  // The last word now ends far past the 16-byte text, and the extra word lies wholly beyond it.
  words.back().EndPos = 1000;
  words.push_back(TKxWord{1, 2000, 2001, 0});
  ParseStructureXml(doc, BuildStructureXml(source, words));
  // Run text is cut at the end of the text, so only b remains.
  EXPECT_EQ(AttrText(doc.select_node("//RT_Code").node(), "Text"), "b");
  // Positions are kept as given, so the if ends at the extra word's EndPos, 2001.
  EXPECT_EQ(AttrInt(doc.select_node("//RT_IF").node(), "EndPos"), 2001);
}

// Random soups of brackets, keywords, labels and statement ends: every build ends, and no source
// word lands in two nodes.
TEST(GetXML, RandomWordSoupsBuildEachWordOnce) {
  const char* const vocabulary[] = {"a",    ";",      ":",      "{",        "}",     "(",      ")",    "if",
                                    "else", "elseif", "for",    "while",    "do",    "switch", "case", "default",
                                    "try",  "break",  "return", "function", "class", "/* c */"};
  // A fixed seed makes every round reproducible, and a failure prints its source.
  std::mt19937 random(1);
  platform::MessageRecorder recorder;
  for (int round = 0; round < 20000; ++round) {
    std::string source = "<?php";
    // Each soup has 1 to 40 words after the opening tag.
    for (unsigned n = 1 + random() % 40; n > 0; --n)
      source += std::string(" ") + vocabulary[random() % std::size(vocabulary)];
    pugi::xml_document doc;
    ParseStructureXml(doc, Build(source));
    std::vector<std::pair<long long, long long>> spans;
    LeafSpans(doc.document_element(), spans);
    // Each leaf must start after the previous one ends, which rules out both overlap and disorder.
    for (size_t i = 1; i < spans.size(); ++i)
      ASSERT_GT(spans[i].first, spans[i - 1].second) << source << "\n" << BuildOutline(source);
  }
}
