/*
 * Supplies a profile with no voices and no confetti button, so the inherited start-up and sound
 * switch skip both.
 */
#include "menus/CakeMakerMenuManager.h"

#include "platform/scene/TypeInfo.h"

namespace wd {
namespace {

constexpr MenuProfile kProfile{.interstitialOps = true};

}  // namespace

void CakeMakerMenuManager::Bind(ClassBinder<CakeMakerMenuManager>& b) { BindProfile(b, kProfile); }

const MenuProfile& CakeMakerMenuManager::profile() const { return kProfile; }

}  // namespace wd
