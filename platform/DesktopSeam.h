// Opening a document or an address with the desktop's handler, behind a seam that tests replace.
#pragma once

#include <QUrl>

#include <functional>
#include <vector>

#include "SeamOverride.h"

namespace platform {

using DesktopOpener = std::function<bool(const QUrl&)>;

// Asks the desktop to open url with its associated program; false when it could not be handed over.
bool OpenWithDesktop(const QUrl& url);

// Installs opener and returns the one it replaces (an empty opener means QDesktopServices).
DesktopOpener SetDesktopOpener(DesktopOpener opener);

// Records every address handed to the desktop while alive, opening nothing.
class DesktopRecorder {
 public:
  DesktopRecorder();

  const std::vector<QUrl>& Opened() const { return opened_; }

 private:
  std::vector<QUrl> opened_;
  // Last: the replaced handler is back before the records go.
  SeamOverride<DesktopOpener, SetDesktopOpener> override_;
};

}  // namespace platform
