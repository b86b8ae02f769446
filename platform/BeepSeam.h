// The system beep, behind a seam that tests replace.
#pragma once

#include <functional>

#include "SeamOverride.h"

namespace platform {

using Beeper = std::function<void()>;

// Sounds the system's beep.
void Beep();

// Installs beeper and returns the one it replaces (an empty beeper means QApplication::beep).
Beeper SetBeeper(Beeper beeper);

// Counts the beeps while alive, sounding none.
class BeepRecorder {
 public:
  BeepRecorder();

  int Count() const { return count_; }

 private:
  int count_ = 0;
  // Last: the replaced handler is back before the records go.
  SeamOverride<Beeper, SetBeeper> override_;
};

}  // namespace platform
