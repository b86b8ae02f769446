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

  // Each opener without a partner is reported in its own modal box, up to a bound: a file with
  // thousands of them would otherwise hold the user in message boxes.
  const std::vector<int32_t> unmatched = LinkBrackets(words);
  for (size_t i = 0; i < unmatched.size() && i < kMaxLinkMessages; ++i) {
    const TKxWord& word = words[size_t(unmatched[i])];
    ShowHostMessage("Cannot found linkID when ID=" + std::to_string(unmatched[i]) +
                    ", Beg=" + std::to_string(word.BegPos) + ",End=" + std::to_string(word.EndPos));
  }
  if (unmatched.size() > kMaxLinkMessages)
    ShowHostMessage(std::to_string(unmatched.size() - kMaxLinkMessages) +
                    " more brackets without partner are not listed.");

  TKxScopes scopes = BuildScopes(words);
  if (scopes.empty()) return {};
  SetScopeOffsets(scopes);
  RemapLinks(words, scopes);
  std::vector<TKxWord> inside = ConcatScopes(words, scopes);

  StructureBuilder builder(text, inside);
  RunSteps(builder.AddNormal(root, 0, int32_t(inside.size()) - 1));
  // Without indentation: a file nested thousands of levels deep would otherwise grow quadratically.
  // The document runs to several times the text; room that is never written costs no memory.
  return SerializeStructureXml(doc, "", 16 * text.size() + 4096);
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
