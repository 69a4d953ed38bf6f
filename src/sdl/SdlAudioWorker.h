#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Log.h"

namespace wd {

// Runs the sound's slow work (opening the device, decoding a clip) away from the
// frames: in order on a thread of its own on the desktop; at once, on the caller's
// thread, in the browser (which has no threads). What the jobs log is held and
// handed to the main thread (TakeLines), which writes it.
class SdlAudioWorker {
 public:
  using Job = std::function<void()>;

  SdlAudioWorker();
  // Stops: the job running finishes, the queued ones are dropped.
  ~SdlAudioWorker();
  SdlAudioWorker(const SdlAudioWorker&) = delete;
  SdlAudioWorker& operator=(const SdlAudioWorker&) = delete;

  void Post(Job job);
  std::vector<Log::Line> TakeLines();
  // Stops before the destructor, for an owner whose jobs use what it is about to free.
  void Stop();

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  std::vector<Log::Line> lines_;
  bool quit_ = false;
  std::thread thread_;
};

}  // namespace wd
