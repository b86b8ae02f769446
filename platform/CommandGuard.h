// Commands run guarded: an error that no command handles ends the command and its text is shown in
// a message box; the program goes on.
#pragma once

#include <functional>

namespace platform {

// Runs command; an exception it throws is shown through the message seam. Returns false then.
bool RunGuarded(const std::function<void()>& command);

}  // namespace platform
