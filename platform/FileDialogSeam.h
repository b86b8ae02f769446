// Open and save dialogs, behind a seam: the program shows Qt file dialogs, tests script the answers.
#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "SeamOverride.h"

namespace platform {

// One entry of a dialog's filter: the label as shown and its patterns separated by ';'.
struct FileFilter {
  QString Label;
  QString Patterns;
  bool operator==(const FileFilter&) const = default;
};

// Whether a dialog picks files to open or a name to save under.
enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
  FileDialogKind Kind = FileDialogKind::Open;
  QString Title;
  std::vector<FileFilter> Filters;
  QString DefaultExtension;  // without the dot; added to a name typed without one
  bool Multiple = false;     // several files at once (open dialogs)
};

// The chosen names; an empty list means the dialog was cancelled.
using FileDialogHandler = std::function<QStringList(const FileDialogRequest&)>;

// Installs handler and returns the one it replaces (an empty handler means Qt's dialogs).
FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);
QStringList ShowFileDialog(const FileDialogRequest& request);

// The filter string a QFileDialog reads: the label kept as shown, the patterns in a last
// bracketed group that the dialog hides.
QString QtNameFilter(const FileFilter& filter);

// Captures every dialog while alive and answers from a queue (cancel when it is empty).
class FileDialogRecorder {
 public:
  FileDialogRecorder();

  void Answer(QStringList names) { answers_.push_back(std::move(names)); }
  const std::vector<FileDialogRequest>& Requests() const { return requests_; }

 private:
  std::vector<FileDialogRequest> requests_;
  std::deque<QStringList> answers_;
  // Last: the replaced handler is back before the records go.
  SeamOverride<FileDialogHandler, SetFileDialogHandler> override_;
};

}  // namespace platform
