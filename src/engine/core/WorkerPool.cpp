/*
 * Shares queued jobs between worker threads and the threads that wait for results. Workers sleep
 * on the condition variable, pop a job under the mutex and run it outside the lock; Finish lets a
 * waiting thread run its job itself or help with others. The once flag in each job settles who
 * does the work, so a job may be queued, moved and awaited at the same time.
 */
#include "engine/core/WorkerPool.h"

#include <algorithm>

namespace wd {
namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr int kMaxWorkers = 0;  // the browser build starts no threads
#else
constexpr int kMaxWorkers = 4;
#endif
// Without workers nothing takes jobs from the queue but Finish: forget the stale ones.
constexpr std::size_t kPruneAt = 1024;

}  // namespace

void WorkerPool::Job::Run() {
  // A second caller blocks in call_once until the first is through, so Run returns with the work
  // done. The two atomic flags let others look at the progress without blocking.
  std::call_once(once_, [this] {
    started_ = true;
    Work();
    finished_ = true;
  });
}

WorkerPool& WorkerPool::Shared() {
  static WorkerPool pool;
  static const bool started = [] {
    pool.Resize(DefaultSize());
    return true;
  }();
  (void)started;
  return pool;
}

int WorkerPool::DefaultSize() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // One core is left to the main thread: 3 cores give 2 workers and 8 give the maximum of 4 where
  // threads exist. An unknown count is reported as 0, and the resulting -1 is clamped to 0.
  return std::clamp(cores - 1, 0, kMaxWorkers);
}

int WorkerPool::MaxSize() { return kMaxWorkers; }

void WorkerPool::Add(const std::shared_ptr<Job>& job) {
  {
    std::lock_guard lock(mutex_);
    if (queue_.size() >= kPruneAt) std::erase_if(queue_, [](const std::weak_ptr<Job>& j) { return j.expired(); });
    queue_.push_back(job);
  }
  wake_.notify_one();
}

void WorkerPool::MoveToFront(const std::shared_ptr<Job>& job) {
  {
    std::lock_guard lock(mutex_);
    const auto it = std::find_if(queue_.begin(), queue_.end(),
                                 [&job](const std::weak_ptr<Job>& queued) { return queued.lock() == job; });
    if (it == queue_.begin() && it != queue_.end()) return;
    // A job that is neither queued nor started is added; one that a worker has begun must not be
    // queued again.
    if (it != queue_.end()) queue_.erase(it);
    else if (job->started()) return;
    queue_.push_front(job);
  }
  wake_.notify_one();
}

void WorkerPool::Resize(int count) {
  // Runs before the lock is taken, because the old workers need the mutex to wake up and leave.
  Stop();
  std::lock_guard lock(mutex_);
  stopping_ = false;
  for (int i = 0; i < std::clamp(count, 0, kMaxWorkers); ++i) threads_.emplace_back([this] { Work(); });
}

int WorkerPool::size() {
  std::lock_guard lock(mutex_);
  return static_cast<int>(threads_.size());
}

std::shared_ptr<WorkerPool::Job> WorkerPool::Next() {
  std::lock_guard lock(mutex_);
  return PopLocked();
}

void WorkerPool::Finish(Job& job) {
  // Helps only while another thread is on the job. Once the queue is empty, Run below waits for
  // that thread, or does the work here if nobody began it.
  while (job.started() && !job.finished()) {
    std::shared_ptr<Job> other = Next();
    if (!other) break;
    other->Run();
  }
  job.Run();
}

std::shared_ptr<WorkerPool::Job> WorkerPool::PopLocked() {
  while (!queue_.empty()) {
    std::shared_ptr<Job> job = queue_.front().lock();
    queue_.pop_front();
    if (job) return job;
  }
  return nullptr;
}

void WorkerPool::Work() {
  for (;;) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = PopLocked();
    }
    if (job) job->Run();
  }
}

void WorkerPool::Stop() {
  std::vector<std::thread> joining;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
    // The threads are moved out so that they can be joined without holding the mutex.
    joining.swap(threads_);
  }
  wake_.notify_all();
  for (std::thread& thread : joining) thread.join();
}

}  // namespace wd
