#include "menus/SpaSalonMenuManager.h"

#include <array>

namespace wd {
namespace {

using Step = MenuProfile::Step;
constexpr std::array kStartUp = {Step::DisableObjects, Step::SceneVoice, Step::SoundButton, Step::NoInternet};
constexpr std::array kVoices = {MenuProfile::Voice{"SpaSalon", "make", 1.2f}};
constexpr MenuProfile kProfile{
    .startUp = kStartUp, .voices = kVoices, .messageTextLabel = MenuProfile::kMessageTextLabel};

}  // namespace

const MenuProfile& SpaSalonMenuManager::profile() const { return kProfile; }

}  // namespace wd
