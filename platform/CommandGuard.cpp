/*
 * Runs a command and catches anything it throws: a std::exception's text, or "Unknown error" for
 * anything else, goes to ShowMessage, and the result tells whether the command ran to its end.
 */
#include "CommandGuard.h"

#include <exception>

#include "MessageSeam.h"

namespace platform {

bool RunGuarded(const std::function<void()>& command) {
  try {
    command();
    return true;
  } catch (const std::exception& error) {
    ShowMessage(error.what());
  } catch (...) {
    ShowMessage("Unknown error");
  }
  return false;
}

}  // namespace platform
