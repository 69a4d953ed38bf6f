#include "platform/core/BackgroundJob.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/WorkerPool.h"
#include "platform/core/AppStatic.h"
#include "platform/core/Scene.h"

namespace wd {
namespace {

// The jobs started and not joined yet, in the order they started (main thread only).
std::vector<BackgroundJob*>& RunningJobs() {
  static std::vector<BackgroundJob*> jobs;
  return jobs;
}

bool IsRunning(const BackgroundJob* job) {
  return std::find(RunningJobs().begin(), RunningJobs().end(), job) != RunningJobs().end();
}

}  // namespace

// Every run of the app starts the jobs' statics afresh.
static const AppStatic::OnEveryRun kResetStatics(&BackgroundJob::ResetStatics);

// A new run of the app has a new world: the listeners went with the old one.
void BackgroundJob::ResetStatics() {
  for (BackgroundJob* job : RunningJobs()) job->loadedListener_ = 0;
  JoinAll();
}

BackgroundJob::~BackgroundJob() { Join(); }

void BackgroundJob::Start(std::function<void()> work, std::function<void()> done) {
  Join();
  lines_.clear();
  done_ = std::move(done);
  finished_ = false;
  RunningJobs().push_back(this);
  task_ = BackgroundTask::Start([this, work = std::move(work)] {
    Log::HoldLinesOfThisThread(&lines_);
    work();
    Log::HoldLinesOfThisThread(nullptr);
    finished_ = true;
  });
  loadedListener_ = Scene::AddLoadedListener([this](const std::string&) { Join(); });
}

void BackgroundJob::Join() {
  if (!task_.pending()) return;
  task_.Wait();
  std::erase(RunningJobs(), this);
  if (loadedListener_) Scene::RemoveLoadedListener(std::exchange(loadedListener_, 0));
  for (const Log::Line& line : std::exchange(lines_, {})) Log::Write(line);
  if (std::function<void()> done = std::exchange(done_, {})) done();
}

void BackgroundJob::JoinFinished(bool wait) {
  // Without worker threads nothing runs a job until it is waited for.
  wait = wait || WorkerPool::Shared().size() == 0;
  // A job's `done` may start or join others: walk a copy, re-checking each.
  const std::vector<BackgroundJob*> jobs = RunningJobs();
  for (BackgroundJob* job : jobs)
    if (IsRunning(job) && (wait || job->finished_)) job->Join();
}

void BackgroundJob::JoinAll() {
  while (!RunningJobs().empty()) RunningJobs().front()->Join();
}

}  // namespace wd
