/*
 * Wraps the decoding of one PNG file as a WorkerPool job that is also a texture's pending pixels,
 * so the same object is queued, hurried and finally taken.
 */
#include "engine/assets/BackgroundDecoder.h"

#include <string>

#include "engine/core/WorkerPool.h"
#include "platform/assets/Png.h"
#include "platform/core/Log.h"

namespace wd {
namespace {

class Job : public PendingPixels, public WorkerPool::Job, public std::enable_shared_from_this<Job> {
 public:
  explicit Job(std::filesystem::path path) : path_(std::move(path)) {}

  // Finish returns once the work is done, so made_ and error_ can then be read without a lock. The
  // picture is moved out, so a job gives it only once; Again() makes a new job for another decode.
  TexturePtr Take() override {
    WorkerPool::Shared().Finish(*this);
    if (!made_) Log::Error("Png: cannot load " + path_.string() + ": " + error_);
    return std::move(made_);
  }

  // shared_from_this needs a shared owner, so create jobs with make_shared, as both factories do.
  void Hurry() override { WorkerPool::Shared().MoveToFront(shared_from_this()); }
  bool Ready() const override { return finished(); }
  std::shared_ptr<PendingPixels> Again() const override { return std::make_shared<Job>(path_); }

 private:
  void Work() override {
    // Fails quietly, since this may run on a worker; Take() logs error_.
    made_ = Png::LoadFileQuietly(path_, Png::Origin::Bundled, error_);
    if (made_) made_->opaque();  // found here, off the main thread
  }

  std::filesystem::path path_;
  TexturePtr made_;
  std::string error_;
};

}  // namespace

std::shared_ptr<PendingPixels> BackgroundDecoder::Queue(const std::filesystem::path& path) {
  auto job = std::make_shared<Job>(path);
  WorkerPool::Shared().Add(job);
  return job;
}

std::shared_ptr<PendingPixels> BackgroundDecoder::Later(const std::filesystem::path& path) {
  return std::make_shared<Job>(path);
}

void BackgroundDecoder::SetWorkerCount(int count) { WorkerPool::Shared().Resize(count); }

int BackgroundDecoder::WorkerCount() { return WorkerPool::Shared().size(); }

void BackgroundDecoder::FinishQueued() {
  while (std::shared_ptr<WorkerPool::Job> job = WorkerPool::Shared().Next()) job->Run();
}

}  // namespace wd
