#include "sdl/SdlAudioWorker.h"

#include <SDL.h>

#include <iterator>
#include <utility>

namespace wd {

SdlAudioWorker::SdlAudioWorker() : thread_([this] { Work(); }) {}

SdlAudioWorker::~SdlAudioWorker() { Stop(); }

void SdlAudioWorker::Stop() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void SdlAudioWorker::Post(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  changed_.notify_all();
}

std::vector<Log::Line> SdlAudioWorker::TakeLines() {
  std::lock_guard lock(mutex_);
  return std::exchange(lines_, {});
}

void SdlAudioWorker::Work() {
  std::vector<Log::Line> held;
  Log::HoldLinesOfThisThread(&held);
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return quit_ || !jobs_.empty(); });
    if (quit_) break;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
    lock.lock();
    std::move(held.begin(), held.end(), std::back_inserter(lines_));
    held.clear();
  }
  Log::HoldLinesOfThisThread(nullptr);
  // SDL keeps per-thread state (its error text) for every thread that calls it and
  // frees it only for threads of its own making; this one is ours.
  SDL_TLSCleanup();
}

}  // namespace wd
