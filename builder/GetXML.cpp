#include "GetXML.h"

#include <stdexcept>

#include "BracketMatch.h"
#include "CodeScopes.h"
#include "CountedData.h"
#include "HostMessage.h"
#include "StructureBuilder.h"
#include "XmlDoc.h"

std::string BuildStructureXml(std::string_view text, WordSpan words) {
  pugi::xml_document doc;
  ResetStructureDocument(doc);
  XmlNode root = doc.append_child("Root");
  SetAttr(root, "ID", -1);
  SetAttr(root, "Name", "Root");
  SetAttr(root, "Expanded", 1);
  SetAttr(root, "BegPos", 0);
  SetAttr(root, "EndPos", (long long)text.size() - 1);

  for (int32_t opener : LinkBrackets(words)) {
    const TKxWord& word = words[size_t(opener)];
    ShowHostMessage("Cannot found linkID when ID=" + std::to_string(opener) + ", Beg=" +
                    std::to_string(word.BegPos) + ",End=" + std::to_string(word.EndPos));
  }

  TKxScopes scopes = BuildScopes(words);
  if (scopes.empty()) return {};
  SetScopeOffsets(scopes);
  RemapLinks(words, scopes);
  std::vector<TKxWord> inside = ConcatScopes(words, scopes);

  StructureBuilder builder(text, inside);
  RunSteps(builder.AddNormal(root, 0, int32_t(inside.size()) - 1));
  // Without indentation: a file nested thousands of levels deep would otherwise grow quadratically.
  return SerializeStructureXml(doc, "");
}

void RunGetXML(char** result, const char* text, TKxWords words) {
  if (!result) return;
  *result = nullptr;
  const int32_t count = WordCount(words);
  if (words) ++WordsRefCount(words);
  try {
    if (count < 0) throw std::invalid_argument("word list with a negative count");
    if (CountedStringLength(text) < 0) throw std::invalid_argument("text with a negative length");
    *result = AllocCountedString(BuildStructureXml(CountedStringView(text), WordSpan(words, size_t(count))));
  } catch (...) {
    ShowHostMessage("GetXML DLL false! ");
  }
  if (words) --WordsRefCount(words);
}
