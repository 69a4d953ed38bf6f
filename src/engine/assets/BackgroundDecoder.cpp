#include "engine/assets/BackgroundDecoder.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/assets/Png.h"
#include "platform/core/Log.h"

namespace wd {
namespace {

// A few threads leave the rest of a phone's (or a shared machine's) cores free.
constexpr int kMaxWorkers = 4;
constexpr std::size_t kPruneAt = 1024;

int DefaultWorkerCount() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 0, kMaxWorkers);
}

class Job : public PendingPixels, public std::enable_shared_from_this<Job> {
 public:
  explicit Job(std::filesystem::path path) : path_(std::move(path)) {}

  // Decodes the file unless another thread did or is doing it (then waits for it).
  void Run() {
    std::call_once(once_, [this] {
      started_ = true;
      made_ = Png::LoadFileQuietly(path_, Png::Origin::Bundled, error_);
      if (made_) made_->opaque();  // found here, off the main thread
      finished_ = true;
    });
  }

  TexturePtr Take() override {
    HelpWhileRunningElsewhere();
    Run();
    if (!made_) Log::Error("Png: cannot load " + path_.string() + ": " + error_);
    return std::move(made_);
  }

  void Hurry() override;
  std::shared_ptr<PendingPixels> Again() const override { return std::make_shared<Job>(path_); }
  bool started() const { return started_; }

 private:
  // While a worker decodes this picture, the waiting thread decodes queued ones
  // (the frame's own pictures first) rather than idle.
  void HelpWhileRunningElsewhere();

  std::filesystem::path path_;
  std::once_flag once_;
  std::atomic<bool> started_{false};
  std::atomic<bool> finished_{false};
  TexturePtr made_;
  std::string error_;
};

class Workers {
 public:
  ~Workers() { Resize(0); }

  void Add(const std::shared_ptr<Job>& job) {
    {
      std::lock_guard lock(mutex_);
      // Without workers nothing takes jobs from the queue but FinishQueued: forget the stale ones.
      if (queue_.size() >= kPruneAt) std::erase_if(queue_, [](const std::weak_ptr<Job>& j) { return j.expired(); });
      queue_.push_back(job);
    }
    wake_.notify_one();
  }

  // Queues the job first, taking it from its place in the queue when it is there.
  void MoveToFront(const std::shared_ptr<Job>& job) {
    {
      std::lock_guard lock(mutex_);
      const auto it = std::find_if(queue_.begin(), queue_.end(),
                                   [&job](const std::weak_ptr<Job>& queued) { return queued.lock() == job; });
      if (it == queue_.begin() && it != queue_.end()) return;
      if (it != queue_.end()) queue_.erase(it);
      else if (job->started()) return;
      queue_.push_front(job);
    }
    wake_.notify_one();
  }

  void Resize(int count) {
    Stop();
    std::lock_guard lock(mutex_);
    stopping_ = false;
    for (int i = 0; i < count; ++i) threads_.emplace_back([this] { Work(); });
  }

  int size() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(threads_.size());
  }

  // The next queued job whose texture still wants it; null when none is left.
  std::shared_ptr<Job> Next() {
    std::lock_guard lock(mutex_);
    return PopLocked();
  }

 private:
  std::shared_ptr<Job> PopLocked() {
    while (!queue_.empty()) {
      std::shared_ptr<Job> job = queue_.front().lock();
      queue_.pop_front();
      if (job) return job;
    }
    return nullptr;
  }

  void Work() {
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

  // Joins the workers; what they left queued is decoded when first needed.
  void Stop() {
    std::vector<std::thread> joining;
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      queue_.clear();
      joining.swap(threads_);
    }
    wake_.notify_all();
    for (std::thread& thread : joining) thread.join();
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::weak_ptr<Job>> queue_;
  std::vector<std::thread> threads_;
  bool stopping_ = false;
};

Workers& TheWorkers() {
  static Workers workers;
  static const bool started = [] {
    workers.Resize(DefaultWorkerCount());
    return true;
  }();
  (void)started;
  return workers;
}

void Job::Hurry() { TheWorkers().MoveToFront(shared_from_this()); }

void Job::HelpWhileRunningElsewhere() {
  while (started_ && !finished_) {
    std::shared_ptr<Job> other = TheWorkers().Next();
    if (!other) return;
    other->Run();
  }
}

}  // namespace

std::shared_ptr<PendingPixels> BackgroundDecoder::Queue(const std::filesystem::path& path) {
  auto job = std::make_shared<Job>(path);
  TheWorkers().Add(job);
  return job;
}

std::shared_ptr<PendingPixels> BackgroundDecoder::Later(const std::filesystem::path& path) {
  return std::make_shared<Job>(path);
}

void BackgroundDecoder::SetWorkerCount(int count) { TheWorkers().Resize(std::clamp(count, 0, kMaxWorkers)); }

int BackgroundDecoder::WorkerCount() { return TheWorkers().size(); }

void BackgroundDecoder::FinishQueued() {
  while (std::shared_ptr<Job> job = TheWorkers().Next()) job->Run();
}

}  // namespace wd
