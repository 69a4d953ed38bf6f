/*
 * Plays one clip through the current AudioBackend while keeping its own playing state. Play
 * records a start time and a voice id, isPlaying judges by elapsed time, and Stop and SetVolume
 * ask it before they touch the voice. With no backend the state runs the same way and voice_ stays
 * at -1.
 */
#include "platform/audio/AudioSource.h"

#include "engine/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

// playing_, startedAt_ and voice_ are left out, so a copy cannot stop or change the original's
// voice.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake) {}

void AudioSource::Bind(ClassBinder<AudioSource>& b) {
  b.Field("clip", &AudioSource::clip).Field("volume", &AudioSource::volume).Field("loop", &AudioSource::loop);
  b.Field("mute", &AudioSource::mute).Field("playOnAwake", &AudioSource::playOnAwake);
  b.Op("Play", &AudioSource::Play).Op("Stop", &AudioSource::Stop).Op("SetMute", &AudioSource::SetMute);
  b.Op("SetVolume", &AudioSource::SetVolume).Op("SetClip", &AudioSource::SetClip);
}

void AudioSource::Play() {
  if (!clip) {
    Log::Error("AudioSource on \"" + node().Path() + "\" has no clip to play");
    return;
  }
  if (!isActiveAndEnabled() || !node().inWorld()) {
    Log::Error("AudioSource on \"" + node().Path() + "\" cannot play while inactive or disabled");
    return;
  }
  // Ends the earlier voice so that a replay does not overlap it, and puts voice_ back to -1 in
  // case there is no backend.
  Stop();
  playing_ = true;
  startedAt_ = Time::time();
  if (AudioBackend* backend = AudioBackend::Current()) voice_ = backend->Play(*clip, OutputVolume(), loop);
}

// A 2 s clip started at 10 s is playing at 11.9 s but no longer at 12 s; a looping one plays until
// Stop.
bool AudioSource::isPlaying() const { return playing_ && clip && (loop || Time::time() - startedAt_ < clip->length()); }

void AudioSource::Stop() {
  // A voice whose clip has run out is left alone: the backend may have given its
  // channel to another sound.
  AudioBackend* backend = AudioBackend::Current();
  if (backend && voice_ >= 0 && isPlaying()) backend->Stop(voice_);
  playing_ = false;
  voice_ = -1;
}

void AudioSource::SetClip(AudioClipPtr c) {
  // Must come before the swap: isPlaying measures against the current clip, so a shorter new one
  // could make a sounding voice look finished.
  Stop();
  clip = std::move(c);
}

void AudioSource::SetVolume(float v) {
  volume = Clamp01(v);
  AudioBackend* backend = AudioBackend::Current();
  if (backend && voice_ >= 0 && isPlaying()) backend->SetVolume(voice_, OutputVolume());
}

void AudioSource::SetMute(bool m) {
  mute = m;
  SetVolume(volume);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

// Also runs before OnDestroy, so a destroyed source never leaves its sound playing.
void AudioSource::OnDisable() { Stop(); }

}  // namespace wd
