// Word lists of small PHP-like sources for the builder's tests, and a readable outline of the
// structure XML built from them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "StructureBuilder.h"
#include "SysRecords.h"
#include "XmlDoc.h"

// Whitespace separates words; ; : { } ( ) are words of their own; "//" starts a comment word that
// runs to the end of the line, "/*" one that runs to "*/". Keywords, tags and brackets get the
// scanner's kinds; "@N" is a word of kind N; every other word is an ordinary word (kind 0).
std::vector<TKxWord> TestWords(std::string_view source);

// Words of the given kinds; word i lies at position i.
std::vector<TKxWord> KindWords(const std::vector<int>& kinds);

// The linked words of source and a builder over them, with an empty Root to build under.
struct TestBuild {
  explicit TestBuild(std::string text);
  std::string Source;
  std::vector<TKxWord> Words;
  pugi::xml_document Doc;
  XmlNode Root;
  StructureBuilder Builder;
};

// One line per element below the root, two blanks of indent per level:
//   <element> <Mode> "<Name>" [<source from BegPos to EndPos>]
// RT_Code lines show [<Text>] only, and [-] stands for BegPos and EndPos -1. Any other span
// where EndPos is before BegPos shows as [<BegPos>><EndPos>].
std::string Outline(XmlNode root, std::string_view source);

// The outline of what BuildStructureXml makes of source, parsed back from its text.
std::string BuildOutline(std::string_view source);

struct OutlineCase {
  const char* Name;
  const char* Source;
  const char* Outline;
};
// Expects each case's BuildOutline, the messages it shows captured.
void ExpectOutlines(const std::vector<OutlineCase>& cases);
