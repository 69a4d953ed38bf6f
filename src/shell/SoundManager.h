#pragma once
#include <string>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/SceneSingleton.h"

namespace wd {

template <class C>
class ClassBinder;

// The one owner of the game's music and sound effects, kept across scenes and
// reached through Instance(). Each sound source is the AudioSource of a child
// node named after its field ("buttonClick", "idleSound", ...); a field the scene
// data leaves empty is filled from that child when the manager is created, and
// the children are required paths, so --check-scenes reports a missing one.
//
// Sound names (PlaySound) map to sources through a fixed table; any other name
// plays `defaultSound`. "shout" and "shoutGroom" are counted: every
// `shoutInterval` - 1 requests one random cheer plays on `shoutVoice`.
//
//   Awake   a second manager destroys its own node; the sources are found.
//   Start   the node lives across scenes, the flags are read from the store, the
//           screen never sleeps, and the music starts when sound is on.
class SoundManager : public Component {
 public:
  // 1 while sounds play; kept in step by ToogleSound and read from "SoundOn".
  static int soundOn;
  // Kept in step with soundOn by ToogleSound; only the settings panel reads it.
  static int musicOn;

  Ref<AudioSource> defaultSound;
  Ref<AudioSource> buttonClick;
  Ref<AudioSource> idleSound;
  Ref<AudioSource> chooseYourSalonVoice;
  Ref<AudioSource> beautySalonVoice;
  Ref<AudioSource> facialPaintVoice;
  Ref<AudioSource> dressUpSalonVoice;
  Ref<AudioSource> pickYourGirlVoice;
  Ref<AudioSource> makeMyFaceVoice;
  Ref<AudioSource> itemsSwipeSound;
  Ref<AudioSource> itemsPickSound;
  Ref<AudioSource> showerSound;
  Ref<AudioSource> naturalMaskVoice;
  Ref<AudioSource> steamSound;
  Ref<AudioSource> wowNoMoreVoice;
  Ref<AudioSource> ouchINeededVoice;
  Ref<AudioSource> coolBrowsVoice;
  Ref<AudioSource> scissorsSound;
  Ref<AudioSource> shoutVoice;
  Ref<AudioSource> helpme;
  Ref<AudioSource> stylishCombination;
  Ref<AudioSource> showMeBride;
  Ref<AudioSource> applause;
  Ref<AudioSource> thanksForComing;
  Ref<AudioSource> seasideWedding;
  Ref<AudioSource> weddingCeremony;
  std::vector<AudioClipPtr> shouts;       // the bride's cheers
  std::vector<AudioClipPtr> groomShouts;  // the groom's cheers
  int shoutInterval = 7;

  static void Bind(ClassBinder<SoundManager>& b);
  static void ResetStatics();
  // The cached instance; when there is none, the first active sound manager of the
  // loaded scenes becomes it. Null when there is none.
  static SoundManager* Instance();
  // Reads the flags from the store: when "SoundOn" exists, soundOn from it and
  // musicOn from "MusicOn" (0 when absent); otherwise both keep their values.
  static void ReadStoredFlags();

  // Plays the source of `audioName` from its start; does nothing while sound is off.
  void PlaySound(const std::string& audioName);
  // Stops the source PlaySound would play ("shout" and "shoutGroom": shoutVoice);
  // a name outside the table, or sound off, does nothing.
  void StopSound(const std::string& audioName);
  // PlaySound after `delay` seconds, by a sequence of the manager (it survives
  // scene changes).
  void PlaySoundWithDelay(const std::string& audioName, float delay);
  // Switches every sound on or off and commits "SoundOn".
  void ToogleSound();
  // Mute or unmute every child's source; the argument is ignored.
  void Mute(const std::string& s);
  void Unmute(const std::string& s);
  void PlayRandomShout();
  void PlayRandomShoutGroom();

  void Awake() override;
  void Start() override;

 private:
  // The one sound manager, held for Instance().
  static inline SceneSingleton<SoundManager> instance;

  struct Source {
    const char* field;
    Ref<AudioSource> SoundManager::*member;
  };
  struct Name {
    const char* name;
    Ref<AudioSource> SoundManager::*member;
  };
  static const Source kSources[];
  static const Name kNames[];

  void FindSources();
  // The source of a table name; `defaultSound` for any other name when
  // `orDefault`, else null.
  AudioSource* SourceFor(const std::string& audioName, bool orDefault) const;
  void CountShout(const std::vector<AudioClipPtr>& clips, const char* which);
  void PlayRandomFrom(const std::vector<AudioClipPtr>& clips, const char* which);
  void ForEachChildSource(void (*action)(AudioSource&));
  Sequence DelayedPlay(std::string audioName, float delay);

  int shoutCouter = 1;  // shared by bride and groom shouts
};

}  // namespace wd
