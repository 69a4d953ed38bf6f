#pragma once
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "platform/core/Log.h"

namespace wd {

// Work that runs on a thread of its own while the frames go on, such as encoding
// and writing a picture. The work must touch only what it was handed. The lines it
// logs are held and written by the main thread when the job is joined, in order, so
// the log is only ever written there; `done` then runs on the main thread.
//
// A running job is joined (main thread only):
//   - at the start of the first frame after it finished; headless runs, whose frames
//     take no real time, wait for it there, so that they stay exact;
//   - after the next scene has been built, before its components start, so that the
//     scene finds the files the job wrote;
//   - by Join(), by the next Start() and when the engine's run ends.
// A job object usually lives as long as the program (a function-local static), since
// its work outlives the component that started it.
class BackgroundJob {
 public:
  BackgroundJob() = default;
  ~BackgroundJob();
  BackgroundJob(const BackgroundJob&) = delete;
  BackgroundJob& operator=(const BackgroundJob&) = delete;

  // Starts `work` on a new thread, joining the job's previous work first.
  void Start(std::function<void()> work, std::function<void()> done = {});
  // Waits for the work, if any is running, writes its lines and runs `done`.
  void Join();
  // Started and not joined yet.
  bool Running() const { return worker_.joinable(); }

  // The engine's hooks: joins the finished jobs (every running one when `wait`).
  static void JoinFinished(bool wait);
  static void JoinAll();

 private:
  std::thread worker_;
  std::atomic<bool> finished_ = false;
  std::vector<Log::Line> lines_;
  std::function<void()> done_;
};

}  // namespace wd
