// The system beep, behind a seam that tests replace.
#pragma once

#include <functional>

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
  ~BeepRecorder();
  BeepRecorder(const BeepRecorder&) = delete;
  BeepRecorder& operator=(const BeepRecorder&) = delete;

  int Count() const { return count_; }

 private:
  Beeper previous_;
  int count_ = 0;
};

}  // namespace platform
