// Runs a piece of a test on a thread with a small stack: a walk that recurses once per level of a
// deeply nested document overflows it, where the main thread's stack might still hold it.
#pragma once

#include <pthread.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <stdexcept>

inline constexpr size_t kSmallStackBytes = 256 * 1024;

// Runs work on a thread of kSmallStackBytes and waits for it; an exception it throws is rethrown here.
inline void RunOnSmallStack(const std::function<void()>& work) {
  struct Call {
    const std::function<void()>& Work;
    std::exception_ptr Error;
  } call{work, nullptr};
  const auto run = [](void* argument) -> void* {
    auto* call = static_cast<Call*>(argument);
    try {
      call->Work();
    } catch (...) {
      call->Error = std::current_exception();
    }
    return nullptr;
  };
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kSmallStackBytes);
  pthread_t thread;
  const int started = pthread_create(&thread, &attributes, run, &call);
  pthread_attr_destroy(&attributes);
  if (started != 0) throw std::runtime_error("cannot start a thread with a small stack");
  pthread_join(thread, nullptr);
  if (call.Error) std::rethrow_exception(call.Error);
}
