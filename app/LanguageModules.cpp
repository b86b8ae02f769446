/*
 * Runs a language folder's two shared modules on a source text. KxReserve's GetReserves turns the
 * text into a word list, which is kept, and KxXML's GetXML builds the structure XML from the text
 * and that list. Each module is loaded inside its own block and unloaded when the block ends,
 * while the word list and XML holders declared first outlive both. The step callback can abandon
 * the run before either stage.
 */
#include "LanguageModules.h"

#include <filesystem>

#include "CountedData.h"
#include "MessageSeam.h"
#include "ModuleEntries.h"
#include "ModuleLoader.h"

namespace {

constexpr uint8_t kPascal = 11;

// Only ASCII A to Z change, byte by byte, so the length stays that of the original text.
std::string LowerAsciiLetters(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return text;
}

// The module's entry, or null after showing the load-failure message.
template <typename Proc>
Proc FindEntry(const platform::LoadedModule& module, const char* entry, const std::string& message) {
  // The entry is looked up only in a loaded module; both a failed load and a missing entry show
  // the message.
  Proc proc = module.Status() == platform::ModuleStatus::Loaded ? module.EntryAs<Proc>(entry) : nullptr;
  if (!proc) platform::ShowMessage(message);
  return proc;
}

}  // namespace

bool LanguageModulesPresent(const std::string& moduleFolder) {
  // The error_code overload turns file-system errors into false instead of exceptions;
  // moduleFolder is joined directly, so it must end with a separator.
  std::error_code error;
  return std::filesystem::is_regular_file(moduleFolder + kReserveModule, error) &&
         std::filesystem::is_regular_file(moduleFolder + kXmlModule, error);
}

AnalysisResult RunLanguageModules(const std::string& moduleFolder, const std::string& text, uint8_t language,
                                  const AnalysisStep& step) {
  // An empty step always lets the stage run.
  const auto proceed = [&](const char* caption) { return !step || step(caption); };
  // The word list and the XML text are made inside the modules; they are released last, after
  // both modules have been unloaded.
  WordsHolder words;
  CountedHolder xml;
  const int32_t length = int32_t(text.size());

  if (!proceed("Reserves Geting ...")) return {AnalysisStatus::Abandoned, {}};
  {
    const std::string path = moduleFolder + kReserveModule;
    platform::LoadedModule module(path);
    auto getReserves = FindEntry<GetReservesProc>(module, kGetReservesEntry, "GetReserves False!\r\r" + path);
    if (!getReserves) return {AnalysisStatus::ModuleMissing, {}};
    CountedHolder scanned(AllocCountedString(language == kPascal ? LowerAsciiLetters(text) : text));
    TKxWords list = nullptr;
    getReserves(&list, scanned.get(), 0, length, 0);
    words.reset(list);
  }

  if (!proceed("XML Creating ...")) return {AnalysisStatus::Abandoned, {}};
  {
    const std::string path = moduleFolder + kXmlModule;
    platform::LoadedModule module(path);
    auto getXml = FindEntry<GetXMLProc>(module, kGetXMLEntry, "GetXML False!\r\r" + path);
    if (!getXml) return {AnalysisStatus::ModuleMissing, {}};
    CountedHolder source(AllocCountedString(text));
    char* result = nullptr;
    getXml(&result, source.get(), words.get(), 0);
    xml.reset(result);
  }
  // The XML is copied into the string here, while xml still holds it.
  return {AnalysisStatus::Done, std::string(CountedStringView(xml.get()))};
}
