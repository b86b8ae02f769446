// What the seams' recorders share: a handler installed for the recorder's lifetime, with the one it
// replaced installed again afterwards.
#pragma once

#include <utility>

namespace platform {

// Install is the seam's setter, which returns the handler it replaces.
template <class Handler, Handler (*Install)(Handler)>
class SeamOverride {
 public:
  explicit SeamOverride(Handler handler) : previous_(Install(std::move(handler))) {}
  ~SeamOverride() { Install(std::move(previous_)); }
  SeamOverride(const SeamOverride&) = delete;
  SeamOverride& operator=(const SeamOverride&) = delete;

 private:
  Handler previous_;
};

}  // namespace platform
