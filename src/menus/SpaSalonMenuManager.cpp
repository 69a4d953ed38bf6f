/*
 * Feeds one constant profile to the shared menu controller, through profile() at run time and
 * BindProfile at binding.
 */
#include "menus/SpaSalonMenuManager.h"

#include <array>

#include "platform/scene/TypeInfo.h"

namespace wd {
namespace {

constexpr std::array kVoices = {MenuProfile::Voice{"SpaSalon", "make", 1.2f}};
constexpr MenuProfile kProfile{.voices = kVoices, .messageTextLabel = MenuProfile::kMessageTextLabel};

}  // namespace

// The label equals kMessageTextLabel, so no label path is required.
void SpaSalonMenuManager::Bind(ClassBinder<SpaSalonMenuManager>& b) { BindProfile(b, kProfile); }

const MenuProfile& SpaSalonMenuManager::profile() const { return kProfile; }

}  // namespace wd
