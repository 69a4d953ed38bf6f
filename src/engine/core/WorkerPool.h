#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace wd {

// The engine's few worker threads, started once and shared by all background work
// (decoding pictures, the make-up save). No work ever waits for a thread to start:
// a job no worker has begun is run by the thread that waits for it (Finish), so no
// two jobs wait on each other and a pool of any size, none included, gets through
// everything. The browser build has no threads: its pool is empty and every job
// runs where it is awaited.
class WorkerPool {
 public:
  // One piece of work, run once by whichever thread comes first.
  class Job {
   public:
    virtual ~Job() = default;
    // Does the work unless another thread did or is doing it (then waits for it).
    void Run();
    bool started() const { return started_; }
    bool finished() const { return finished_; }

   protected:
    virtual void Work() = 0;

   private:
    std::once_flag once_;
    std::atomic<bool> started_{false};
    std::atomic<bool> finished_{false};
  };

  // The engine's pool, started with DefaultSize() workers on first use.
  static WorkerPool& Shared();
  // A few threads leave the rest of a phone's (or a shared machine's) cores free.
  static int DefaultSize();
  static int MaxSize();

  ~WorkerPool() { Resize(0); }

  // Queues a job; the queue holds it weakly, so a job its owner dropped is skipped.
  void Add(const std::shared_ptr<Job>& job);
  // Queues the job first: taken from its place in the queue, or added when it was
  // never queued (nor begun).
  void MoveToFront(const std::shared_ptr<Job>& job);
  // Joins the workers (what they left queued runs when awaited) and starts `count`
  // (at most MaxSize()).
  void Resize(int count);
  int size();
  // The next queued job whose owner still wants it; null when none is left.
  std::shared_ptr<Job> Next();
  // Returns once `job` is done: runs it here when no worker has begun it; while a
  // worker is on it, runs other queued jobs rather than idle.
  void Finish(Job& job);

 private:
  std::shared_ptr<Job> PopLocked();
  void Work();
  void Stop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::weak_ptr<Job>> queue_;
  std::vector<std::thread> threads_;
  bool stopping_ = false;
};

}  // namespace wd
