#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/BackgroundTask.h"
#include "platform/core/Log.h"

namespace wd {

// Work the game hands to the background while the frames go on, such as encoding
// and writing pictures (a BackgroundTask of the engine's workers). The work must
// touch only what it was handed. The lines it logs are held and written by the main
// thread when the job is joined, in order, so the log is only ever written there
// and reads as if the work had run at once; `done` then runs on the main thread.
//
// A running job is joined (main thread only):
//   - at the start of the first frame after it finished; headless runs (whose
//     frames take no real time) and a build without worker threads (the browser)
//     wait for it there, so that headless runs stay exact;
//   - after the next scene has been built, before its components start, so that
//     the scene finds what the job wrote;
//   - by Join(), by the next Start(), when a new run of the app starts and when
//     the engine's run ends.
// A job object usually lives as long as the program (a function-local static),
// since its work outlives the component that started it.
class BackgroundJob {
 public:
  BackgroundJob() = default;
  ~BackgroundJob();
  BackgroundJob(const BackgroundJob&) = delete;
  BackgroundJob& operator=(const BackgroundJob&) = delete;

  // Starts `work`, joining the job's previous work first.
  void Start(std::function<void()> work, std::function<void()> done = {});
  // Waits for the work, if any was started, writes its lines and runs `done`.
  void Join();
  // Started and not joined yet.
  bool Running() const { return task_.pending(); }

  // The engine's hooks: joins the finished jobs (every running one when `wait`),
  // once a frame; joins every running job.
  static void JoinFinished(bool wait);
  static void JoinAll();
  // A new run of the app: every job is joined and forgets the old world's listener.
  static void ResetStatics();

 private:
  BackgroundTask task_;
  std::atomic<bool> finished_ = false;
  std::vector<Log::Line> lines_;
  std::function<void()> done_;
  std::uint64_t loadedListener_ = 0;
};

}  // namespace wd
