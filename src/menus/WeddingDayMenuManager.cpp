#include "menus/WeddingDayMenuManager.h"

#include <array>

#include "platform/scene/TypeInfo.h"

namespace wd {
namespace {

using Step = MenuProfile::Step;
constexpr std::array kStartUp = {Step::DisableObjects, Step::NoInternet, Step::SoundButton};
constexpr MenuProfile kProfile{
    .startUp = kStartUp,
    .offMarkChild = 1,
    .messageTextLabel = MenuProfile::kMessageTextLabel,
    .confettiButton = "InterfaceHolder/MenuHolder/AnimationHolder/ButtonsHolder/AnimationHolder/ButtonConffetii"};

}  // namespace

void WeddingDayMenuManager::Bind(ClassBinder<WeddingDayMenuManager>& b) {
  BindInterstitialOps(b);
  b.Requires(std::string(kProfile.confettiButton));
}

const MenuProfile& WeddingDayMenuManager::profile() const { return kProfile; }

}  // namespace wd
