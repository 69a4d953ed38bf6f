#pragma once
#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace wd {

// A part of a script that takes frames: a coroutine that suspends whenever it
// wants the next frame (co_await runner.RunFrames(n)) and is resumed by the script
// runner once that frame has run, so that a script plays through the real frame
// loop (a browser's animation frames) instead of blocking it.
//   ScriptTask<bool> Press(ScriptRunner& r, Vec2 p) {
//     r.world().pointer().QueueDown(p);
//     co_return co_await r.RunFrames(1);
//   }
// A task starts when it is awaited and resumes its awaiter when it returns; an
// exception escaping it is rethrown in the awaiter.
template <typename T>
class [[nodiscard]] ScriptTask {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    std::optional<T> value;
    std::exception_ptr error;
    std::coroutine_handle<> awaiter;

    ScriptTask get_return_object() { return ScriptTask(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Goes on with the awaiter in place, so a chain of tasks is one resumption.
    struct Return {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle done) noexcept {
        const std::coroutine_handle<> awaiter = done.promise().awaiter;
        return awaiter ? awaiter : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    Return final_suspend() noexcept { return {}; }
    template <typename U>
    void return_value(U&& result) {
      value.emplace(std::forward<U>(result));
    }
    void unhandled_exception() { error = std::current_exception(); }
  };

  ScriptTask() = default;
  ScriptTask(ScriptTask&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ScriptTask& operator=(ScriptTask&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ScriptTask(const ScriptTask&) = delete;
  ScriptTask& operator=(const ScriptTask&) = delete;
  ~ScriptTask() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiter) noexcept {
    handle_.promise().awaiter = awaiter;
    return handle_;
  }
  T await_resume() { return Result(); }

  // For the runner, which resumes the outermost task itself.
  std::coroutine_handle<> handle() const { return handle_; }
  bool done() const { return handle_ && handle_.done(); }
  T Result() {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    return std::move(*handle_.promise().value);
  }

 private:
  explicit ScriptTask(Handle handle) : handle_(handle) {}
  Handle handle_;
};

}  // namespace wd
