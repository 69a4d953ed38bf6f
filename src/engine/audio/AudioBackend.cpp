/*
 * Keeps the process-wide pointer to the current sound output, borrowed and null until set.
 */
#include "engine/audio/AudioBackend.h"

namespace wd {
namespace {
AudioBackend* g_backend = nullptr;
}

void AudioBackend::SetCurrent(AudioBackend* backend) { g_backend = backend; }
AudioBackend* AudioBackend::Current() { return g_backend; }

}  // namespace wd
