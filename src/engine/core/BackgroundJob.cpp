#include "platform/core/BackgroundJob.h"

#include <algorithm>
#include <utility>

namespace wd {
namespace {

// The jobs started and not joined yet, in the order they started (main thread only).
std::vector<BackgroundJob*>& RunningJobs() {
  static std::vector<BackgroundJob*> jobs;
  return jobs;
}

}  // namespace

BackgroundJob::~BackgroundJob() { Join(); }

void BackgroundJob::Start(std::function<void()> work, std::function<void()> done) {
  Join();
  lines_.clear();
  done_ = std::move(done);
  finished_ = false;
  RunningJobs().push_back(this);
  worker_ = std::thread([this, work = std::move(work)] {
    Log::HoldLinesOfThisThread(&lines_);
    work();
    Log::HoldLinesOfThisThread(nullptr);
    finished_ = true;
  });
}

void BackgroundJob::Join() {
  if (!worker_.joinable()) return;
  worker_.join();
  std::erase(RunningJobs(), this);
  for (const Log::Line& line : std::exchange(lines_, {})) Log::Write(line);
  if (std::function<void()> done = std::exchange(done_, {})) done();
}

void BackgroundJob::JoinFinished(bool wait) {
  // A job's `done` may start another job: walk a copy.
  const std::vector<BackgroundJob*> jobs = RunningJobs();
  for (BackgroundJob* job : jobs)
    if (std::find(RunningJobs().begin(), RunningJobs().end(), job) != RunningJobs().end() &&
        (wait || job->finished_))
      job->Join();
}

void BackgroundJob::JoinAll() {
  while (!RunningJobs().empty()) RunningJobs().front()->Join();
}

}  // namespace wd
