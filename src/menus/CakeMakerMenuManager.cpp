#include "menus/CakeMakerMenuManager.h"

#include <array>

#include "platform/scene/TypeInfo.h"

namespace wd {
namespace {

using Step = MenuProfile::Step;
constexpr std::array kStartUp = {Step::DisableObjects, Step::NoInternet, Step::SoundButton};
constexpr MenuProfile kProfile{.startUp = kStartUp};

}  // namespace

void CakeMakerMenuManager::Bind(ClassBinder<CakeMakerMenuManager>& b) {
  BindInterstitialOps(b);
  b.Requires(std::string(kMessagePopUp) + "/" + std::string(MenuProfile::kHeaderTextLabel));
}

const MenuProfile& CakeMakerMenuManager::profile() const { return kProfile; }

}  // namespace wd
