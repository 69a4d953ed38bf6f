#include "menus/GroomDressUpMenuManager.h"

#include <array>

#include "platform/scene/TypeInfo.h"

namespace wd {
namespace {

using Step = MenuProfile::Step;
constexpr std::array kStartUp = {Step::DisableObjects, Step::NoInternet, Step::SceneVoice, Step::SoundButton};
constexpr std::array kVoices = {MenuProfile::Voice{"GroomDressUp", "help", 1.0f}};
constexpr MenuProfile kProfile{.startUp = kStartUp, .voices = kVoices};

}  // namespace

void GroomDressUpMenuManager::Bind(ClassBinder<GroomDressUpMenuManager>& b) {
  BindInterstitialOps(b);
  b.Requires(std::string(kMessagePopUp) + "/" + std::string(MenuProfile::kHeaderTextLabel));
}

const MenuProfile& GroomDressUpMenuManager::profile() const { return kProfile; }

}  // namespace wd
