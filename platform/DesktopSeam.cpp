/*
 * Hands addresses to the desktop through a replaceable opener kept in a function-local static;
 * with none installed QDesktopServices::openUrl does the work. DesktopRecorder's opener only
 * stores each address and reports it handed over.
 */
#include "DesktopSeam.h"

#include <QDesktopServices>

#include <utility>

namespace platform {
namespace {

DesktopOpener& CurrentOpener() {
  static DesktopOpener opener;
  return opener;
}

}  // namespace

bool OpenWithDesktop(const QUrl& url) {
  return CurrentOpener() ? CurrentOpener()(url) : QDesktopServices::openUrl(url);
}

DesktopOpener SetDesktopOpener(DesktopOpener opener) { return std::exchange(CurrentOpener(), std::move(opener)); }

DesktopRecorder::DesktopRecorder()
    : override_([this](const QUrl& url) {
        opened_.push_back(url);
        return true;
      }) {}

}  // namespace platform
