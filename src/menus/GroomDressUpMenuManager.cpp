/*
 * Supplies one voice, which the inherited PlaySceneVoice matches against the scene name; binding
 * and run time share the same profile, so they agree.
 */
#include "menus/GroomDressUpMenuManager.h"

#include <array>

#include "platform/scene/TypeInfo.h"

namespace wd {
namespace {

constexpr std::array kVoices = {MenuProfile::Voice{"GroomDressUp", "help", 1.0f}};
constexpr MenuProfile kProfile{.voices = kVoices, .interstitialOps = true};

}  // namespace

void GroomDressUpMenuManager::Bind(ClassBinder<GroomDressUpMenuManager>& b) { BindProfile(b, kProfile); }

const MenuProfile& GroomDressUpMenuManager::profile() const { return kProfile; }

}  // namespace wd
