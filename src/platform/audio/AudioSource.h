#pragma once
#include "platform/assets/Assets.h"
#include "platform/core/Component.h"

namespace wd {

template <class C>
class ClassBinder;

// Plays an audio clip. The source keeps its own playing state from the clip's
// length and the frame time, so it is the same with or without a sound device: a
// source that does not loop stops playing when its clip has run out; a looping one
// plays until Stop. A muted source plays at volume 0 and still counts as playing.
// Sound goes to the front end's audio backend when there is one (headless runs and
// tests have none). Deactivating the node, disabling the source or destroying it
// stops the sound; playOnAwake plays it each time the source becomes active.
class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  float volume = 1;  // 0..1
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;

  AudioSource() = default;
  AudioSource(const AudioSource& other);  // copies the set-up, not the playback
  static void Bind(ClassBinder<AudioSource>& b);

  // Plays the clip from its start (restarting it when it plays). Logged and
  // ignored without a clip or while the source is inactive or disabled.
  void Play();
  void Stop();
  bool isPlaying() const;
  // A new clip stops the one playing.
  void SetClip(AudioClipPtr c);
  void SetVolume(float v);  // clamped to 0..1
  void SetMute(bool m);

  void OnEnable() override;
  void OnDisable() override;

 private:
  float OutputVolume() const { return mute ? 0.0f : volume; }

  bool playing_ = false;
  double startedAt_ = 0;
  int voice_ = -1;  // the backend's voice, or -1
};

}  // namespace wd
