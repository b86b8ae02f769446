#include "OpenPipeline.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

#include "CodeTree.h"
#include "CodeView.h"
#include "FileStamp.h"
#include "LanguageModules.h"
#include "ShowProgress.h"
#include "SysVars.h"

namespace {

// Marks the window as analysing for the life of one run; the window may be gone at the end.
class AnalysisRun {
 public:
  explicit AnalysisRun(TForm_View& window) : window_(&window) { window.Analysing = true; }
  ~AnalysisRun() {
    if (window_) window_->Analysing = false;
  }
  AnalysisRun(const AnalysisRun&) = delete;
  AnalysisRun& operator=(const AnalysisRun&) = delete;

  // Whether the window still exists and has not been closed.
  bool Alive() const { return window_ && !window_->Closing; }

 private:
  QPointer<TForm_View> window_;
};

// Closes the progress window however the run ends.
struct ProgressCloser {
  ~ProgressCloser() {
    if (Form_progress) Form_progress->close();
  }
};

// Pending window messages go through, but no user input: nothing can act on the windows.
void LetPendingMessagesThrough() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace

void InstallStructureXml(TForm_View& window, const std::string& xml) {
  window.Building = true;
  window.ForgetChartNodes();
  window.XMLDocument = std::make_unique<pugi::xml_document>();
  const std::string file = window.FileName.toStdString();
  if (xml.empty())
    throw XmlError("No structure was built for " + file +
                   ": the text has no code region the language module can read, or the module failed.");
  try {
    ParseStructureXml(*window.XMLDocument, xml);
  } catch (const XmlError& error) {
    throw XmlError("The structure XML of " + file + " cannot be read: " + error.what());
  }
  BuildCodeTree(*window.XMLDocument, window.TreeView);
  window.Building = false;
  window.SelectFirstNode();
}

void OpenCodeFile(TForm_View& window, const QString& fileName, TKxConfig config) {
  const QFileInfo info(fileName);
  if (!info.exists() || info.isDir() || window.Analysing) return;
  // Read before touching the window: a file that cannot be read changes nothing.
  const SourceText source = ReadSourceFile(fileName);
  window.setWindowTitle(fileName);
  window.FileName = fileName;
  window.FileTime = platform::FileTimeStamp(fileName.toStdString());
  window.ViewConfig = config;
  window.SetHighlighter(LanguageOf(config.Language).Highlighter);
  window.LoadSourceText(source);
  if (LineNumbersChecked) window.ShowLineNumbers(true);
  const std::string folder = ModuleFolder(AppDir, config.Language);

  AnalysisRun run(window);
  ProgressCloser closer;
  const auto step = [&](const char* caption) {
    LetPendingMessagesThrough();
    if (!run.Alive()) return false;
    ProgressWindow().ShowStep(caption, window.window());
    LetPendingMessagesThrough();
    return run.Alive();
  };
  const AnalysisResult result = RunLanguageModules(folder, window.EditorText(), config.Language, step);
  if (result.Status != AnalysisStatus::Done || !step("TreeView Creating ...")) return;
  InstallStructureXml(window, result.Xml);
}

void ReloadCodeView(TForm_View& window) {
  if (window.Analysing) return;
  window.XMLDocument.reset();
  window.ForgetChartNodes();
  const uint8_t language = window.ViewConfig.Language;
  window.SetHighlighter(LanguageOf(language).Highlighter);
  AnalysisRun run(window);
  const AnalysisResult result = RunLanguageModules(ModuleFolder(AppDir, language), window.EditorText(), language);
  if (result.Status != AnalysisStatus::Done) return;
  InstallStructureXml(window, result.Xml);
}
