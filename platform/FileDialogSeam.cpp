/*
 * Routes every open or save dialog through one replaceable handler held in a function-local
 * static. ShowFileDialog calls that handler when one is installed, and otherwise builds a
 * QFileDialog from the request, turning each FileFilter into a name filter with QtNameFilter.
 * SetFileDialogHandler swaps the handler and returns the old one. FileDialogRecorder gives its
 * queue-answering lambda to a SeamOverride built on SetFileDialogHandler.
 */
#include "FileDialogSeam.h"

#include <QApplication>
#include <QFileDialog>

namespace platform {
namespace {

FileDialogHandler& CurrentHandler() {
  // A function-local static exists on first use whatever the order of static initialisation, and
  // stays empty until a handler is installed.
  static FileDialogHandler handler;
  return handler;
}

QStringList ShowQtFileDialog(const FileDialogRequest& request) {
  // Every dialog starts in the folder the last one was left in.
  static QString lastFolder;
  const bool open = request.Kind == FileDialogKind::Open;
  // The parent is whichever window is active, possibly none. lastFolder is empty on the first
  // call.
  QFileDialog dialog(QApplication::activeWindow(), request.Title, lastFolder);
  QStringList filters;
  for (const FileFilter& filter : request.Filters) filters << QtNameFilter(filter);
  dialog.setNameFilters(filters);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  // Open with Multiple maps to ExistingFiles and open without it to ExistingFile; save ignores
  // Multiple and accepts any name.
  dialog.setFileMode(open ? (request.Multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile)
                          : QFileDialog::AnyFile);
  // Save dialogs take the name of an existing file without asking.
  if (!open) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setDefaultSuffix(request.DefaultExtension);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  // This is stored even when the dialog is cancelled, so the next dialog starts where this one was
  // left.
  lastFolder = dialog.directory().absolutePath();
  return accepted ? dialog.selectedFiles() : QStringList();
}

}  // namespace

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler) {
  return std::exchange(CurrentHandler(), std::move(handler));
}

QStringList ShowFileDialog(const FileDialogRequest& request) {
  return CurrentHandler() ? CurrentHandler()(request) : ShowQtFileDialog(request);
}

QString QtNameFilter(const FileFilter& filter) {
  QStringList patterns = filter.Patterns.split(';', Qt::SkipEmptyParts);
  return filter.Label + " (" + patterns.join(' ') + ")";
}

FileDialogRecorder::FileDialogRecorder()
    : override_([this](const FileDialogRequest& request) {
        requests_.push_back(request);
        // The request is recorded first, so it is captured either way. An empty queue answers as a
        // cancel does, with an empty list.
        if (answers_.empty()) return QStringList();
        QStringList names = answers_.front();
        answers_.pop_front();
        return names;
      }) {}

}  // namespace platform
