// The browser's variant: no threads, so each job runs as it is posted.
#include "sdl/SdlAudioWorker.h"

namespace wd {

SdlAudioWorker::SdlAudioWorker() = default;

SdlAudioWorker::~SdlAudioWorker() = default;

void SdlAudioWorker::Stop() {}

void SdlAudioWorker::Post(Job job) { job(); }

std::vector<Log::Line> SdlAudioWorker::TakeLines() { return {}; }

void SdlAudioWorker::Work() {}

}  // namespace wd
