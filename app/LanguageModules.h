// Running a language folder's two modules on a source text: the word scanner KxReserve, then the
// structure builder KxXML, each loaded for its one call and unloaded at once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

inline constexpr const char* kReserveModule = "KxReserve.so";
inline constexpr const char* kXmlModule = "KxXML.so";

// Whether moduleFolder holds both modules, so that its language can be analysed.
bool LanguageModulesPresent(const std::string& moduleFolder);

enum class AnalysisStatus { Done, ModuleMissing, Abandoned };

struct AnalysisResult {
  AnalysisStatus Status = AnalysisStatus::Done;
  std::string Xml;  // the structure XML as the builder returned it (empty when it built nothing)
};

// Called with the caption of each stage before it runs; returning false abandons the run.
using AnalysisStep = std::function<bool(const char* caption)>;

// Runs GetReserves (on the text lower-cased for Pascal, language 11) and GetXML of the modules in
// moduleFolder. A module that cannot be loaded, or lacks its entry, is reported by the message
// "GetReserves False!" or "GetXML False!" naming it, and the run stops with ModuleMissing.
AnalysisResult RunLanguageModules(const std::string& moduleFolder, const std::string& text, uint8_t language,
                                  const AnalysisStep& step = {});
