#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "sdl/SdlAudioWorker.h"

struct Mix_Chunk;

namespace wd {

// Sound through SDL2_mixer: each playing clip takes one mixer channel. Clips are
// decoded once per file and kept. When no audio device opens, the failure is
// logged once and every call does nothing (sources still track playing by length).
//
// A voice id names a channel and the play that started on it, so a stale id of
// a finished sound never stops or changes the sound that reused its channel.
// Make one at a time: SDL_mixer's decoders and device are process-wide.
//
// Opening the device (up to a tenth of a second) and decoding a clip (a tune takes
// longer) never hold up a frame: a worker (SdlAudioWorker) opens the device, then
// decodes each clip the first time it is played. A sound played before its clip is ready
// gets its voice and channel at once and starts when the clip is (Poll, or the
// next call); stopped or changed in the meantime, it is stopped or changed there.
// Make it after SDL's video has started: the worker then only adds audio to what
// SDL has running.
class SdlAudio : public AudioBackend {
 public:
  static constexpr int kChannels = 32;

  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Whether the device opened (waits for the worker to try).
  bool open();
  // Starts the sounds whose clips are ready; call once a frame.
  void Poll() { Collect(); }

  int Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  // Whether the sound that `voice` started is still playing (or waits to start).
  bool Playing(int voice);

 private:
  // A sound whose clip is not decoded yet, holding its channel.
  struct Waiting {
    int voice;
    std::string path;
    float volume;
    bool loop;
  };
  bool OpenDevice();
  void Decode(const std::string& path);
  // Takes what the worker finished (the device, decoded clips, its log lines) and
  // starts the waiting sounds whose clips are ready. False while the device is opening.
  bool Collect();
  void StartWaiting();
  void Start(int channel, Mix_Chunk* chunk, float volume, bool loop, const std::string& path);
  int Wait(const std::string& path, float volume, bool loop);
  Waiting* WaitingFor(int voice);
  int FreeChannel() const;
  int NextVoice(int channel);
  // The channel `voice` still owns, or -1 when it is stale or invalid.
  int ChannelOf(int voice) const;

  // Main thread only.
  bool known_ = false;  // the worker has tried to open the device
  bool open_ = false;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: the file failed to load
  std::unordered_set<std::string> decoding_;
  std::vector<Waiting> waiting_;
  std::vector<int> plays_;  // per channel: how many sounds it has started

  // Shared with the worker's jobs, under mutex_.
  std::mutex mutex_;
  std::condition_variable changed_;
  bool tried_ = false;   // the worker has tried to open the device
  bool opened_ = false;  // and it opened
  std::vector<std::pair<std::string, Mix_Chunk*>> decoded_;

  SdlAudioWorker worker_;  // last: stopped before the rest goes
};

}  // namespace wd
