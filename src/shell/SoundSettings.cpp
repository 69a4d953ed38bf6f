/*
 * Turns presses of two buttons into flips of SoundManager's static flags and shows or hides an
 * "off" mark for each. Both buttons go through Flip, which changes the flag first, then the mark,
 * then the store, so the mark and the stored values follow the new state.
 */
#include "shell/SoundSettings.h"

#include <string>

#include "platform/render/Image.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/storage/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/scene/TypeInfo.h"
#include "shell/PrefKeys.h"
#include "shell/SoundManager.h"

namespace wd {
namespace {

constexpr std::string_view kSoundMark = "SoundOnOff";
constexpr std::string_view kMusicMark = "MusicOnOff";

}  // namespace

void SoundSettings::Bind(ClassBinder<SoundSettings>& b) {
  b.Op("SoundOnOff", &SoundSettings::SoundOnOff).Op("MusicOnOff", &SoundSettings::MusicOnOff);
}

void SoundSettings::Start() {
  SoundManager::ReadStoredFlags();
  if (SoundManager::soundOn == 0) ShowOffMark(kSoundMark, true);
  else if (SoundManager::musicOn == 0) ShowOffMark(kMusicMark, true);
}

void SoundSettings::SoundOnOff() { Flip(SoundManager::soundOn, kSoundMark); }
void SoundSettings::MusicOnOff() { Flip(SoundManager::musicOn, kMusicMark); }

// `flag` refers to one of SoundManager's statics, which is why the stores below already read the
// new value. Anything other than 1 becomes 1.
void SoundSettings::Flip(int& flag, std::string_view markNode) {
  flag = flag == 1 ? 0 : 1;
  ShowOffMark(markNode, flag == 0);
  Prefs::SetInt(PrefKeys::kSoundOn, SoundManager::soundOn);
  Prefs::SetInt(PrefKeys::kMusicOn, SoundManager::musicOn);
  Prefs::Save();
}

void SoundSettings::ShowOffMark(std::string_view markNode, bool shown) {
  Node* node = Scene::FindActive(markNode);
  Image* mark = node ? node->GetComponent<Image>() : nullptr;
  if (!mark) {
    Log::Error("SoundSettings: no active node \"" + std::string(markNode) + "\" with an Image");
    return;
  }
  // Only the Image is switched, not its node, because FindActive has to find the node again on the
  // next press.
  mark->SetEnabled(shown);
}

}  // namespace wd
