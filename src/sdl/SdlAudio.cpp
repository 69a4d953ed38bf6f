/*
 * Plays clips on a fixed set of SDL_mixer channels and hands out voice ids for controlling them
 * later. Play loads a clip through the chunk cache, takes a free channel and builds an id from the
 * channel and its play count. Stop, SetVolume and Playing go through ChannelOf, which rejects ids
 * whose channel has since been reused. If the device did not open, open_ stays false and every
 * call does nothing.
 */
#include "sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <cmath>

#include "platform/assets/Assets.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace wd {
namespace {

// Plays per channel before a voice id would overflow; the count then starts again.
constexpr int kPlaysPerChannel = INT_MAX / SdlAudio::kChannels;

int MixerVolume(float volume) { return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudio::SdlAudio() : plays_(kChannels, 0) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Error(std::string("Sound is off: the audio system did not start: ") + SDL_GetError());
    return;
  }
  // Not fatal: the device is still opened, and formats other than Ogg can play.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    Log::Error(std::string("Ogg Vorbis decoding is not available: ") + Mix_GetError());
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Error(std::string("Sound is off: no audio device opened: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // Playback stops before the chunks are freed, since a playing channel still reads its chunk.
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(const std::string& path) {
  if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) Log::Error("Sound '" + path + "' cannot be loaded: " + Mix_GetError());
  // A failed load is stored as null too, so the file is tried and the error logged only once.
  chunks_[path] = chunk;
  return chunk;
}

int SdlAudio::Play(const AudioClip& clip, float volume, bool loop) {
  if (!open_) return -1;
  Mix_Chunk* chunk = Chunk(Assets::FullPath(clip.path()));
  if (!chunk) return -1;
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) return -1;  // every channel is busy: this sound is dropped
  Mix_Volume(channel, MixerVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Log::Error("Sound '" + clip.path() + "' cannot play: " + Mix_GetError());
    return -1;
  }
  // Counts run from 1, so an id is at least kChannels. With 16 channels, the third play on channel
  // 5 would give 3 * 16 + 5 = 53, which ChannelOf splits back into 5 and 3.
  plays_[channel] = plays_[channel] % kPlaysPerChannel + 1;
  return plays_[channel] * kChannels + channel;
}

int SdlAudio::ChannelOf(int voice) const {
  if (!open_ || voice < kChannels) return -1;
  const int channel = voice % kChannels;
  // A newer play on the channel has changed the count, so an old id cannot stop or alter the new
  // sound.
  return plays_[channel] == voice / kChannels ? channel : -1;
}

void SdlAudio::Stop(int voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudio::SetVolume(int voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool SdlAudio::Playing(int voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace wd
