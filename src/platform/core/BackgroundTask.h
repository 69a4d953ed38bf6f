#pragma once
#include <functional>
#include <memory>

namespace wd {

class BackgroundTaskJob;

// Work handed to the engine's worker threads. Wait() returns once it is done; when
// no worker has begun it by then (all busy, or none, as in the browser) the waiting
// thread runs it itself, so waiting never depends on a thread becoming free.
// Dropping a task that was started waits for it.
class BackgroundTask {
 public:
  BackgroundTask() = default;
  ~BackgroundTask();
  BackgroundTask(BackgroundTask&& other) noexcept = default;
  BackgroundTask& operator=(BackgroundTask&& other) noexcept;

  static BackgroundTask Start(std::function<void()> work);
  void Wait();
  // Started and not yet waited for.
  bool pending() const { return job_ != nullptr; }

 private:
  std::shared_ptr<BackgroundTaskJob> job_;
};

}  // namespace wd
