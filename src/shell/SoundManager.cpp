/*
 * Turns short sound names into playback on the audio sources of child nodes, behind one on/off
 * flag shared by the whole program. Awake claims the single slot and fills the source fields, then
 * Start reads the stored flags and either starts the music or silences the children. After that,
 * requests go through PlaySound, which checks the flag, sends shouts to a shared counter and looks
 * other names up in a table. ToogleSound flips the flag, brings the sources into line with it and
 * saves the choice.
 */
#include "shell/SoundManager.h"

#include "platform/core/AppStatic.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/storage/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/scene/TypeInfo.h"
#include "shell/PrefKeys.h"

namespace wd {

// The playing code compares with exactly 1, so another stored number, such as 2, counts as off and
// the next ToogleSound turns it into 1.
int SoundManager::soundOn = 1;
int SoundManager::musicOn = 1;

// Every source, in field order; each is the AudioSource of the child of that name.
const SoundManager::Source SoundManager::kSources[] = {
    {"defaultSound", &SoundManager::defaultSound},
    {"buttonClick", &SoundManager::buttonClick},
    {"idleSound", &SoundManager::idleSound},
    {"chooseYourSalonVoice", &SoundManager::chooseYourSalonVoice},
    {"beautySalonVoice", &SoundManager::beautySalonVoice},
    {"facialPaintVoice", &SoundManager::facialPaintVoice},
    {"dressUpSalonVoice", &SoundManager::dressUpSalonVoice},
    {"pickYourGirlVoice", &SoundManager::pickYourGirlVoice},
    {"makeMyFaceVoice", &SoundManager::makeMyFaceVoice},
    {"itemsSwipeSound", &SoundManager::itemsSwipeSound},
    {"itemsPickSound", &SoundManager::itemsPickSound},
    {"showerSound", &SoundManager::showerSound},
    {"naturalMaskVoice", &SoundManager::naturalMaskVoice},
    {"steamSound", &SoundManager::steamSound},
    {"wowNoMoreVoice", &SoundManager::wowNoMoreVoice},
    {"ouchINeededVoice", &SoundManager::ouchINeededVoice},
    {"coolBrowsVoice", &SoundManager::coolBrowsVoice},
    {"scissorsSound", &SoundManager::scissorsSound},
    {"shoutVoice", &SoundManager::shoutVoice},
    {"helpme", &SoundManager::helpme},
    {"stylishCombination", &SoundManager::stylishCombination},
    {"showMeBride", &SoundManager::showMeBride},
    {"applause", &SoundManager::applause},
    {"thanksForComing", &SoundManager::thanksForComing},
    {"seasideWedding", &SoundManager::seasideWedding},
    {"weddingCeremony", &SoundManager::weddingCeremony},
};

// The names PlaySound and StopSound take, compared exactly. The shouts are
// counted (CountShout) and play on shoutVoice.
const SoundManager::Name SoundManager::kNames[] = {
    {"button", &SoundManager::buttonClick},
    {"idle", &SoundManager::idleSound},
    {"choose", &SoundManager::chooseYourSalonVoice},
    {"beauty", &SoundManager::beautySalonVoice},
    {"paint", &SoundManager::facialPaintVoice},
    {"dress", &SoundManager::dressUpSalonVoice},
    {"pick", &SoundManager::pickYourGirlVoice},
    {"make", &SoundManager::makeMyFaceVoice},
    {"swipe", &SoundManager::itemsSwipeSound},
    {"interact", &SoundManager::itemsPickSound},
    {"shower", &SoundManager::showerSound},
    {"natural", &SoundManager::naturalMaskVoice},
    {"steam", &SoundManager::steamSound},
    {"pimples", &SoundManager::wowNoMoreVoice},
    {"ouch!", &SoundManager::ouchINeededVoice},
    {"brows!", &SoundManager::coolBrowsVoice},
    {"scissors", &SoundManager::scissorsSound},
    {"help", &SoundManager::helpme},
    {"stylish", &SoundManager::stylishCombination},
    {"showmebride", &SoundManager::showMeBride},
    {"applause", &SoundManager::applause},
    {"coming", &SoundManager::thanksForComing},
    {"seaside", &SoundManager::seasideWedding},
    {"ceremony", &SoundManager::weddingCeremony},
    {"shout", &SoundManager::shoutVoice},
    {"shoutGroom", &SoundManager::shoutVoice},
};

// A source's name string serves as the bound field name, the required child path and the child
// name FindSources looks up, so the scene data must change together with it.
void SoundManager::Bind(ClassBinder<SoundManager>& b) {
  for (const Source& source : kSources) b.Field(source.field, source.member).Requires(source.field);
  b.Field("shouts", &SoundManager::shouts).Field("groomShouts", &SoundManager::groomShouts);
  b.Field("shoutInterval", &SoundManager::shoutInterval);
  b.Op("PlaySound", &SoundManager::PlaySound).Op("StopSound", &SoundManager::StopSound);
  b.Op("ToogleSound", &SoundManager::ToogleSound);
  b.Op("Mute", &SoundManager::Mute).Op("Unmute", &SoundManager::Unmute);
  b.Op("PlayRandomShout", &SoundManager::PlayRandomShout).Op("PlayRandomShoutGroom", &SoundManager::PlayRandomShoutGroom);
}

// Every run of the app starts these statics afresh.
static const AppStatic::OnEveryRun kResetStatics(&SoundManager::ResetStatics);

// Clears the slot as well as the flags, so the next Instance call searches the scene instead of
// returning the previous run's manager.
void SoundManager::ResetStatics() {
  soundOn = 1;
  musicOn = 1;
  instance.Reset();
}

// A failed search stores nothing, so a later call looks again once a manager has been loaded.
SoundManager* SoundManager::Instance() {
  if (SoundManager* cached = instance.get()) return cached;
  for (Node* root : Scene::Roots()) {
    if (SoundManager* found = root->GetComponentInChildren<SoundManager>()) {
      instance.Adopt(*found);
      return found;
    }
  }
  return nullptr;
}

void SoundManager::ReadStoredFlags() {
  // Without a stored sound flag the music flag is not read either, and both keep their current
  // values.
  if (!Prefs::HasKey(PrefKeys::kSoundOn)) return;
  musicOn = Prefs::GetInt(PrefKeys::kMusicOn, 0);
  soundOn = Prefs::GetInt(PrefKeys::kSoundOn);
}

void SoundManager::Awake() {
  // The first sound manager of the scene holds the slot even before it wakes.
  Instance();
  // A manager that loses the claim stops here and leaves its source fields as they were loaded.
  if (!instance.Claim(*this)) return;
  FindSources();
}

void SoundManager::FindSources() {
  for (const Source& source : kSources) {
    Ref<AudioSource>& field = this->*source.member;
    // A source set by the scene data takes precedence over the child of the same name.
    if (field) continue;
    Node* child = node().FindOrNull(source.field);
    field = child ? child->GetComponent<AudioSource>() : nullptr;
    if (!field) Log::Error("SoundManager: no AudioSource on a child \"" + std::string(source.field) + "\" of \"" +
                           node().Path() + "\"; that sound stays silent");
  }
}

void SoundManager::Start() {
  node().MarkPersistent();
  // The flags must be read before the test below, or the music would start for a player who had
  // turned sound off.
  ReadStoredFlags();
  App::SetSleepTimeout(-1);
  if (soundOn == 1) PlaySound("idle");
  else ForEachChildSource([](AudioSource& s) {
    // Stopping ends anything already playing. Muting also covers the direct shout calls, which do
    // not look at soundOn.
    s.Stop();
    s.SetMute(true);
  });
}

// The default applies only to names outside the table: "Button" does not match "button" and gets
// defaultSound. A listed name whose source is missing gives null, even with orDefault set.
AudioSource* SoundManager::SourceFor(const std::string& audioName, bool orDefault) const {
  for (const Name& entry : kNames)
    if (audioName == entry.name) return (this->*entry.member).get();
  return orDefault ? defaultSound.get() : nullptr;
}

void SoundManager::PlaySound(const std::string& audioName) {
  // Tested before the shouts, so requests made while sound is off do not advance the counter.
  if (soundOn != 1) return;
  // Both shout names are caught before the lookup, so their table entries serve only StopSound.
  if (audioName == "shout") return CountShout(shouts, "shouts");
  if (audioName == "shoutGroom") return CountShout(groomShouts, "groomShouts");
  if (AudioSource* source = SourceFor(audioName, true)) source->Play();
  else Log::Error("SoundManager: no source to play \"" + audioName + "\"");
}

void SoundManager::StopSound(const std::string& audioName) {
  if (soundOn != 1) return;
  if (AudioSource* source = SourceFor(audioName, false)) source->Stop();
}

// With the interval at 7 and the counter at 1, five requests raise it to 6 silently; the sixth
// makes it 7 and plays. Bride and groom requests add up together, and the one that reaches the
// interval decides which list is used.
void SoundManager::CountShout(const std::vector<AudioClipPtr>& clips, const char* which) {
  ++shoutCouter;
  // At or past the interval (not only equal), so that an interval set below the
  // counter's start cannot silence the shouts for good.
  if (shoutCouter < shoutInterval) return;
  PlayRandomFrom(clips, which);
  // Restarts even when PlayRandomFrom found no clip or source, so the next attempt waits for a
  // full round again.
  shoutCouter = 1;
}

// The two direct calls neither read nor advance the counter, and they do not check soundOn.
void SoundManager::PlayRandomShout() { PlayRandomFrom(shouts, "shouts"); }
void SoundManager::PlayRandomShoutGroom() { PlayRandomFrom(groomShouts, "groomShouts"); }

void SoundManager::PlayRandomFrom(const std::vector<AudioClipPtr>& clips, const char* which) {
  // An empty list leaves the due shout silent rather than failing.
  if (clips.empty()) {
    Log::Error("SoundManager: the list \"" + std::string(which) + "\" is empty; no shout plays");
    return;
  }
  AudioSource* voice = shoutVoice.get();
  if (!voice) {
    Log::Error("SoundManager: no shoutVoice source; no shout plays");
    return;
  }
  // The index is valid only if Range leaves out its upper bound: three clips need 0 to 2. The
  // empty check above guarantees at least one candidate.
  voice->SetClip(clips[Random::Range(0, static_cast<int>(clips.size()))]);
  voice->Play();
}

void SoundManager::PlaySoundWithDelay(const std::string& audioName, float delay) {
  StartSequence(DelayedPlay(audioName, delay));
}

// The name is taken by value because the coroutine outlives the caller's string. The sound flag is
// tested when the delay ends, so switching sound off meanwhile cancels the effect.
Sequence SoundManager::DelayedPlay(std::string audioName, float delay) {
  co_await WaitSeconds(delay);
  PlaySound(audioName);
}

void SoundManager::ToogleSound() {
  const bool turningOn = soundOn != 1;
  // Both flags take the new sound state, even if the music flag differed before.
  musicOn = soundOn = turningOn ? 1 : 0;
  Prefs::SetInt(PrefKeys::kSoundOn, soundOn);
  if (turningOn) {
    // Start may have muted the children, so they are unmuted before the music plays.
    ForEachChildSource([](AudioSource& s) { s.SetMute(false); });
    if (AudioSource* music = idleSound.get()) music->Play();
  } else {
    // Stopped separately because the scene data may have set idleSound to a source that is not on
    // a child, which the loop would miss.
    if (AudioSource* music = idleSound.get()) music->Stop();
    ForEachChildSource([](AudioSource& s) {
      s.Stop();
      s.SetMute(true);
    });
  }
  // Committed at once: phones kill apps without a quit, and the choice must stay.
  Prefs::Save();
}

// Leaves soundOn alone and stops nothing, so PlaySound still starts sources while they are muted.
void SoundManager::Mute(const std::string&) {
  ForEachChildSource([](AudioSource& s) { s.SetMute(true); });
}

void SoundManager::Unmute(const std::string&) {
  ForEachChildSource([](AudioSource& s) { s.SetMute(false); });
}

// Visits direct children only, one source per child. The action is a plain function pointer, so a
// lambda passed here cannot capture anything.
void SoundManager::ForEachChildSource(void (*action)(AudioSource&)) {
  for (const auto& child : node().children())
    if (AudioSource* source = child->GetComponent<AudioSource>()) action(*source);
}

}  // namespace wd
