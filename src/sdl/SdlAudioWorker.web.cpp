// The browser's variant: no threads, so each job runs as it is posted, until the
// worker stops (as on the desktop, a job posted after that never runs).
#include "sdl/SdlAudioWorker.h"

namespace wd {

SdlAudioWorker::SdlAudioWorker() = default;

SdlAudioWorker::~SdlAudioWorker() = default;

void SdlAudioWorker::Stop() { quit_ = true; }

void SdlAudioWorker::Post(Job job) {
  if (!quit_) job();
}

std::vector<Log::Line> SdlAudioWorker::TakeLines() { return {}; }

void SdlAudioWorker::Work() {}

}  // namespace wd
