#pragma once

namespace wd {

class AudioClip;

// The sound output the front end provides (SDL_mixer in a window). Headless runs
// and tests have none: sources still keep their playing state by clip length.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts the clip; returns a voice id (negative when it could not play).
  virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;

  static void SetCurrent(AudioBackend* backend);
  static AudioBackend* Current();
};

}  // namespace wd
