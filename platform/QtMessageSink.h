// The program's message sink: a modal Qt message box.
#pragma once

namespace platform {

// Installs the Qt message box as the message seam's sink.
void InstallQtMessageSink();

}  // namespace platform
