#include "TestWords.h"

#include <gtest/gtest.h>

#include <map>

#include "BracketMatch.h"
#include "GetXML.h"

std::vector<TKxWord> TestWords(std::string_view source) {
  static const std::map<std::string, int, std::less<>> kinds = {
      {"<?php", 3000}, {"<?=", 3001},     {"?>", 3002},      {"<%", 3003},       {"%>", 3004},
      {";", 1},        {":", 2},          {"{", 4},          {"}", 5},           {"(", 9},
      {")", 10},       {"if", 301},       {"else", 304},     {"elseif", 308},    {"for", 501},
      {"foreach", 501}, {"while", 601},   {"do", 701},       {"switch", 801},    {"case", 806},
      {"default", 805}, {"try", 901},     {"break", 1003},   {"continue", 1004}, {"return", 1005},
      {"function", 1104}, {"class", 1114}, {"public", 401}};
  std::vector<TKxWord> words;
  auto add = [&](size_t beg, size_t end, int kind) {
    words.push_back(TKxWord{int16_t(kind), int32_t(beg), int32_t(end), 0});
  };
  size_t i = 0;
  while (i < source.size()) {
    if (std::isspace(static_cast<unsigned char>(source[i]))) {
      ++i;
    } else if (source.substr(i, 2) == "//") {
      size_t end = source.find('\n', i);
      end = end == std::string_view::npos ? source.size() : end;
      add(i, end - 1, 101);
      i = end;
    } else if (source.substr(i, 2) == "/*") {
      size_t end = source.find("*/", i + 2);
      end = end == std::string_view::npos ? source.size() : end + 2;
      add(i, end - 1, 102);
      i = end;
    } else if (std::string_view(";:{}()").find(source[i]) != std::string_view::npos) {
      add(i, i, kinds.find(source.substr(i, 1))->second);
      ++i;
    } else {
      size_t end = i;
      while (end < source.size() && !std::isspace(static_cast<unsigned char>(source[end])) &&
             std::string_view(";:{}()").find(source[end]) == std::string_view::npos)
        ++end;
      std::string_view word = source.substr(i, end - i);
      auto known = kinds.find(word);
      int kind = known != kinds.end() ? known->second : word[0] == '@' ? std::stoi(std::string(word.substr(1))) : 0;
      add(i, end - 1, kind);
      i = end;
    }
  }
  return words;
}

std::vector<TKxWord> KindWords(const std::vector<int>& kinds) {
  std::vector<TKxWord> words;
  for (int kind : kinds) words.push_back(TKxWord{int16_t(kind), int32_t(words.size()), int32_t(words.size()), 0});
  return words;
}

TestBuild::TestBuild(std::string text)
    : source(std::move(text)), words(TestWords(source)), root(doc.append_child("Root")), builder(source, words) {
  LinkBrackets(words);
}

namespace {

void OutlineNode(XmlNode node, std::string_view source, int depth, std::string& out) {
  const long long beg = AttrInt(node, "BegPos"), end = AttrInt(node, "EndPos");
  std::string span;
  if (beg == -1 && end == -1)
    span = "-";
  else if (end < beg)
    span = std::to_string(beg) + ">" + std::to_string(end);
  else
    span = std::string(source.substr(size_t(beg), size_t(end - beg + 1)));
  out += std::string(size_t(depth) * 2, ' ') + node.name();
  if (std::string(node.name()) == "RT_Code") {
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
