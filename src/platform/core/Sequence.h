#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Object.h"

namespace wd {

class WebRequest;

// What a suspended sequence waits for. The scheduler checks it once per frame at
// the matching point of the frame (see World.h for the frame order).
struct SequenceWait {
  enum class Kind { None, NextFrame, Seconds, EndOfFrame, FixedStep, Until, Child };
  Kind kind = Kind::None;
  double until = 0;              // Seconds: the frame time to resume at
  std::function<bool()> ready;   // Until: resume once true
  std::coroutine_handle<> child; // Child: a nested sequence run in place
};

// A timed sequence: a coroutine owned by a component and driven by the engine.
//   Sequence Blink() { for (;;) { Close(); co_await WaitSeconds(0.2); Open(); co_await WaitSeconds(3); } }
//   StartSequence(Blink());
// A Sequence object owns its coroutine frame until it is handed to StartSequence;
// a Sequence that is never started frees its frame when it goes out of scope.
// Awaiting another Sequence runs it in place and resumes when it finishes.
// An exception escaping a sequence is logged as an error and ends that sequence.
class Sequence {
 public:
  struct promise_type {
    SequenceWait wait;
    std::exception_ptr error;
    std::coroutine_handle<> parent;

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle handle) : handle_(handle) {}
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Reset(); }

  // Hands the frame over to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

  // co_await on a Sequence: runs it as a child of the awaiting sequence.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> awaiting) {
    handle_.promise().parent = awaiting;
    awaiting.promise().wait = {SequenceWait::Kind::Child, 0, {}, handle_};
  }
  void await_resume() {}

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// A started sequence, as returned by Component::StartSequence.
struct SequenceHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(SequenceHandle a, SequenceHandle b) = default;
};

namespace detail {
struct WaitAwaiter {
  SequenceWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Sequence::promise_type> handle) {
    handle.promise().wait = std::move(wait);
  }
  void await_resume() const noexcept {}
};
double CurrentFrameTime();
}  // namespace detail

// Resumes in the first frame whose time is at least `seconds` after now.
inline detail::WaitAwaiter WaitSeconds(double seconds) {
  return {{SequenceWait::Kind::Seconds, detail::CurrentFrameTime() + seconds, {}, {}}};
}
// Resumes in the next frame, at the sequence point of the frame.
inline detail::WaitAwaiter NextFrame() { return {{SequenceWait::Kind::NextFrame, 0, {}, {}}}; }
// Resumes at the end of this frame, after drawing.
inline detail::WaitAwaiter EndOfFrame() { return {{SequenceWait::Kind::EndOfFrame, 0, {}, {}}}; }
// Resumes after the next fixed physics step.
inline detail::WaitAwaiter NextFixedStep() { return {{SequenceWait::Kind::FixedStep, 0, {}, {}}}; }
// Resumes in the first frame in which `ready` returns true (checked once a frame).
inline detail::WaitAwaiter WaitUntil(std::function<bool()> ready) {
  return {{SequenceWait::Kind::Until, 0, std::move(ready), {}}};
}

}  // namespace wd
