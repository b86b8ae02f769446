/*
 * Checks that the PHP module, loaded at run time from the build tree, builds the same document as
 * the linked library and passes its messages to the host's recorder. GetXmlThroughModule copies
 * the words into a counted list, calls the module's GetXML entry and unloads the module before it
 * reads the result.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "CountedData.h"
#include "GetXML.h"
#include "MessageSeam.h"
#include "ModuleEntries.h"
#include "ModuleLoader.h"
#include "TestWords.h"

namespace {

// ctest sets ORVANE_BIN_DIR to the build tree's bin folder.
std::string ModulePath() {
  const char* bin = std::getenv("ORVANE_BIN_DIR");
  // When the variable is unset the path names no file, so loading fails and the status check
  // prints the loader's error.
  return std::string(bin ? bin : "ORVANE_BIN_DIR-unset") + "/Languages/PHP/KxXML.so";
}

// Loads the module, calls GetXML once on a fresh copy of the words and unloads it again.
std::string GetXmlThroughModule(const std::string& source, const std::vector<TKxWord>& words) {
  char* text = AllocCountedString(source);
  TKxWord* list = AllocWords(int32_t(words.size()));
  std::copy(words.begin(), words.end(), list);
  char* result = nullptr;
  {
    platform::LoadedModule module(ModulePath());
    EXPECT_EQ(module.Status(), platform::ModuleStatus::Loaded) << module.Error();
    auto getXml = module.EntryAs<GetXMLProc>(kGetXMLEntry);
    EXPECT_NE(getXml, nullptr);
    if (getXml) getXml(&result, text, list, 0);
    EXPECT_EQ(WordsRefCount(list), 1);
  }
  // The result and the list stay valid after the module is gone.
  std::string xml(CountedStringView(result));
  FreeCountedString(result);
  FreeWords(list);
  FreeCountedString(text);
  return xml;
}

}  // namespace

TEST(KxXMLModule, TwoLoadsGiveTheSameDocumentAsTheLibrary) {
  const std::string source = "<?php function f ( ) { if ( $a ) b ( ) ; } ?>";
  const std::vector<TKxWord> words = TestWords(source);
  platform::MessageRecorder recorder;
  const std::string first = GetXmlThroughModule(source, words);
  const std::string second = GetXmlThroughModule(source, words);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);
  std::vector<TKxWord> copy = words;
  // The linked builder gets its own copy of the words, and its output must match byte for byte.
  EXPECT_EQ(first, BuildStructureXml(source, copy));
  EXPECT_TRUE(recorder.Texts().empty());
}

TEST(KxXMLModule, MessagesReachTheHostSeam) {
  const std::string source = "<?php { ( ?>";
  platform::MessageRecorder recorder;
  const std::string xml = GetXmlThroughModule(source, TestWords(source));
  EXPECT_NE(xml.find("<Root"), std::string::npos);
  // Both unmatched openers, the brace at byte 6 and the parenthesis at byte 8, reach the recorder
  // on the host side.
  EXPECT_EQ(recorder.Texts(), (std::vector<std::string>{"Cannot found linkID when ID=1, Beg=6,End=6",
                                                        "Cannot found linkID when ID=2, Beg=8,End=8"}));
}
