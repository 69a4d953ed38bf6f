/*
 * Plays sounds on mixer channels while a worker opens the device and decodes files. The worker
 * leaves its results in tried_, opened_ and decoded_ under the mutex; Collect moves them into the
 * main thread's own members, which the rest reads without locking. Play, Stop, SetVolume and
 * Playing therefore call Collect first. A sound that is not ready goes through Wait into waiting_,
 * and StartWaiting later starts it on the channel its voice id names.
 */
#include "sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>

#include "platform/assets/Assets.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"

namespace wd {
namespace {

// Plays per channel before a voice id would overflow; the count then starts again.
constexpr int kPlaysPerChannel = INT_MAX / SdlAudio::kChannels;

// Clamped first, so 1.5 gives the mixer's full 128; 0.5 gives 64.
int MixerVolume(float volume) { return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudio::SdlAudio() : plays_(kChannels, 0) {
  worker_.Post([this] {
    // Opened before the lock is taken, so a Collect on the main thread does not block while the
    // device starts.
    const bool opened = OpenDevice();
    std::lock_guard lock(mutex_);
    tried_ = true;
    opened_ = opened;
    changed_.notify_all();
  });
}

SdlAudio::~SdlAudio() {
  // With the worker stopped, Collect can take over the chunks it decoded last, so that they are
  // freed below with the others.
  worker_.Stop();
  Collect();
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Decode(const std::string& path) {
  bool opened = false;
  {
    std::lock_guard lock(mutex_);
    opened = opened_;
  }
  // Without a device nothing plays, and that was said once already.
  Mix_Chunk* chunk = opened ? Mix_LoadWAV(path.c_str()) : nullptr;
  if (opened && !chunk) Log::Error("Sound '" + path + "' cannot be loaded: " + Mix_GetError());
  std::lock_guard lock(mutex_);
  // A failed load is handed over as null too; otherwise its path would stay in decoding_ and its
  // sounds would wait forever.
  decoded_.emplace_back(path, chunk);
}

bool SdlAudio::OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Error(std::string("Sound is off: the audio system did not start: ") + SDL_GetError());
    return false;
  }
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    Log::Error(std::string("Ogg Vorbis decoding is not available: ") + Mix_GetError());
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Error(std::string("Sound is off: no audio device opened: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  return true;
}

bool SdlAudio::open() {
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return tried_; });
  }
  Collect();
  return open_;
}

bool SdlAudio::Collect() {
  std::vector<std::pair<std::string, Mix_Chunk*>> decoded;
  {
    std::lock_guard lock(mutex_);
    known_ = tried_;
    open_ = opened_;
    decoded.swap(decoded_);
  }
  for (const Log::Line& line : worker_.TakeLines()) Log::Write(line);
  for (auto& [path, chunk] : decoded) {
    decoding_.erase(path);
    chunks_[path] = chunk;
  }
  if (known_ && !waiting_.empty()) StartWaiting();
  return known_;
}

void SdlAudio::StartWaiting() {
  // An entry stays only while its clip is undecoded. Without a device, or when the clip failed to
  // load, it is dropped unplayed, which frees its channel.
  std::erase_if(waiting_, [this](const Waiting& w) {
    if (!open_) return true;
    const auto it = chunks_.find(w.path);
    if (it == chunks_.end()) return false;
    if (it->second) Start(w.voice % kChannels, it->second, w.volume, w.loop, w.path);
    return true;
  });
}

void SdlAudio::Start(int channel, Mix_Chunk* chunk, float volume, bool loop, const std::string& path) {
  Mix_Volume(channel, MixerVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) Log::Error("Sound '" + path + "' cannot play: " + Mix_GetError());
}

int SdlAudio::Play(const AudioClip& clip, float volume, bool loop) {
  if (Collect() && !open_) return -1;
  const std::string path = Assets::FullPath(clip.path());
  const auto it = chunks_.find(path);
  if (it != chunks_.end() && !it->second) return -1;
  if (it == chunks_.end() && !std::filesystem::is_regular_file(path)) {
    Log::Error("Sound '" + path + "' cannot be loaded: no such file");
    // The null entry makes later plays of this path return early, without another file check or
    // log line.
    chunks_[path] = nullptr;
    return -1;
  }
  if (it == chunks_.end() || !open_) return Wait(path, volume, loop);
  const int channel = FreeChannel();
  if (channel < 0) return -1;  // every channel is busy: this sound is dropped
  Start(channel, it->second, volume, loop, clip.path());
  return Mix_Playing(channel) ? NextVoice(channel) : -1;
}

int SdlAudio::Wait(const std::string& path, float volume, bool loop) {
  const int channel = FreeChannel();
  if (channel < 0) return -1;
  const int voice = NextVoice(channel);
  waiting_.push_back({voice, path, volume, loop});
  // A second play of a path still being decoded adds a waiting voice but no second job.
  if (decoding_.insert(path).second) worker_.Post([this, path] { Decode(path); });
  return voice;
}

int SdlAudio::FreeChannel() const {
  for (int channel = 0; channel < kChannels; ++channel) {
    // The mixer sees a waiting sound's channel as idle, so the list has to be checked as well.
    const bool held = std::any_of(waiting_.begin(), waiting_.end(),
                                  [channel](const Waiting& w) { return w.voice % kChannels == channel; });
    if (!held && (!open_ || Mix_Playing(channel) == 0)) return channel;
  }
  return -1;
}

// Counts run from 1 to kPlaysPerChannel, so ids start at 32 and the largest still fits an int. The
// first play on channel 5 gets 1 * 32 + 5 = 37, the second 69.
int SdlAudio::NextVoice(int channel) {
  plays_[channel] = plays_[channel] % kPlaysPerChannel + 1;
  return plays_[channel] * kChannels + channel;
}

SdlAudio::Waiting* SdlAudio::WaitingFor(int voice) {
  const auto it = std::find_if(waiting_.begin(), waiting_.end(), [voice](const Waiting& w) { return w.voice == voice; });
  return it == waiting_.end() ? nullptr : &*it;
}

int SdlAudio::ChannelOf(int voice) const {
  if (!open_ || voice < kChannels) return -1;
  const int channel = voice % kChannels;
  // Once channel 5 has issued 69, its count is 2, and the older 37 (37 / 32 = 1) no longer
  // matches.
  return plays_[channel] == voice / kChannels ? channel : -1;
}

void SdlAudio::Stop(int voice) {
  Collect();
  if (Waiting* w = WaitingFor(voice)) {
    waiting_.erase(waiting_.begin() + (w - waiting_.data()));
    return;
  }
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudio::SetVolume(int voice, float volume) {
  Collect();
  if (Waiting* w = WaitingFor(voice)) {
    w->volume = volume;
    return;
  }
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool SdlAudio::Playing(int voice) {
  Collect();
  if (WaitingFor(voice)) return true;
  const int channel = ChannelOf(voice);
  // A finished sound owns its channel until the next play there, so the mixer has the last word.
  return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace wd
