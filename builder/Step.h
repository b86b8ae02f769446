// A builder step: a coroutine that returns a word index. Steps call one another with co_await and
// RunSteps resumes them all from one loop, so nesting as deep as the input costs heap, not stack.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

class Step {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    int32_t Value = 0;
    std::exception_ptr Error;
    std::vector<std::coroutine_handle<>>* Pending = nullptr;  // RunSteps' stack of live steps

    Step get_return_object() { return Step(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_value(int32_t result) { Value = result; }
    void unhandled_exception() { Error = std::current_exception(); }
  };

  Step(Step&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Step(const Step&) = delete;
  Step& operator=(const Step&) = delete;
  Step& operator=(Step&&) = delete;
  ~Step() {
    if (handle_) handle_.destroy();
  }

  // Awaiting a step hands it to the loop of RunSteps, which resumes the caller when it is done.
  bool await_ready() const noexcept { return false; }
  void await_suspend(Handle caller) {
    handle_.promise().Pending = caller.promise().Pending;
    handle_.promise().Pending->push_back(handle_);
  }
  int32_t await_resume() const { return Result(); }

  // Runs step and every step it awaits to the end; rethrows what they threw.
  friend int32_t RunSteps(Step step) {
    std::vector<std::coroutine_handle<>> pending{step.handle_};
    step.handle_.promise().Pending = &pending;
    while (!pending.empty()) {
      std::coroutine_handle<> top = pending.back();
      if (top.done())
        pending.pop_back();
      else
        top.resume();
    }
    return step.Result();
  }

 private:
  explicit Step(Handle handle) : handle_(handle) {}
  int32_t Result() const {
    if (handle_.promise().Error) std::rethrow_exception(handle_.promise().Error);
    return handle_.promise().Value;
  }

  Handle handle_;
};
