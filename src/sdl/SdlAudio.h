#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace wd {

// Sound through SDL2_mixer: each playing clip takes one mixer channel. Clips are
// decoded once per file and kept. When no audio device opens, the failure is
// logged once and every call does nothing (sources still track playing by length).
//
// A voice id names a channel and the play that started on it, so a stale id of
// a finished sound never stops or changes the sound that reused its channel.
// Make one at a time: SDL_mixer's decoders and device are process-wide.
class SdlAudio : public AudioBackend {
 public:
  static constexpr int kChannels = 32;

  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool open() const { return open_; }

  int Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  // Whether the sound that `voice` started is still playing.
  bool Playing(int voice) const;

 private:
  Mix_Chunk* Chunk(const std::string& path);
  // The channel `voice` still owns, or -1 when it is stale or invalid.
  int ChannelOf(int voice) const;

  bool open_ = false;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: the file failed to load
  std::vector<int> plays_;  // per channel: how many sounds it has started
};

}  // namespace wd
