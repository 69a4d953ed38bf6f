#include "platform/core/BackgroundTask.h"

#include <utility>

#include "engine/core/WorkerPool.h"

namespace wd {

// A task's work as a job of the pool.
class BackgroundTaskJob : public WorkerPool::Job {
 public:
  explicit BackgroundTaskJob(std::function<void()> work) : work_(std::move(work)) {}

 private:
  void Work() override { work_(); }

  std::function<void()> work_;
};

BackgroundTask::~BackgroundTask() { Wait(); }

BackgroundTask& BackgroundTask::operator=(BackgroundTask&& other) noexcept {
  if (this != &other) {
    Wait();
    job_ = std::move(other.job_);
  }
  return *this;
}

// Goes ahead of queued pictures: whoever starts a task waits for it soon.
BackgroundTask BackgroundTask::Start(std::function<void()> work) {
  BackgroundTask task;
  task.job_ = std::make_shared<BackgroundTaskJob>(std::move(work));
  WorkerPool& pool = WorkerPool::Shared();
  pool.MoveToFront(task.job_);
  return task;
}

void BackgroundTask::Wait() {
  if (!job_) return;
  WorkerPool::Shared().Finish(*job_);
  job_.reset();
}

}  // namespace wd
