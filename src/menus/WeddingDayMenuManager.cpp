/*
 * Sets this scene's menu behaviour purely through a constant profile that binding and the base
 * controller both read.
 */
#include "menus/WeddingDayMenuManager.h"

#include "platform/scene/TypeInfo.h"

namespace wd {
namespace {

constexpr MenuProfile kProfile{
    .messageTextLabel = MenuProfile::kMessageTextLabel,
    .confettiButton = "InterfaceHolder/MenuHolder/AnimationHolder/ButtonsHolder/AnimationHolder/ButtonConffetii",
    .interstitialOps = true};

}  // namespace

// Registers both interstitial operations and requires the confetti button's path.
void WeddingDayMenuManager::Bind(ClassBinder<WeddingDayMenuManager>& b) { BindProfile(b, kProfile); }

const MenuProfile& WeddingDayMenuManager::profile() const { return kProfile; }

}  // namespace wd
