/*
 * Holds what the concrete conditions share: the scene fields, start and stop hooks that only log,
 * a check of the trigger, a way to switch the target off, and number formatting for their log
 * lines.
 */
#include "makeup/TargetConditionBase.h"

#include <sstream>

#include "platform/core/Log.h"
#include "platform/physics/ContactArea2D.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void TargetConditionBase::Bind(ClassBinder<TargetConditionBase>& b) {
  using T = TargetConditionBase;
  b.Field("countTarget", &T::countTarget).Field("effectTriggerEnum", &T::effectTriggerEnum);
  b.Field("event_TargetDone", &T::event_TargetDone);
  b.Op("TargetCondition", &T::TargetCondition);
  b.Op("TargetEffects_Start", &T::TargetEffects_Start).Op("TargetEffects_Stop", &T::TargetEffects_Stop);
}

void TargetConditionBase::TargetEffects_Start() { Log::Info("TargetEffects_Start"); }
void TargetConditionBase::TargetEffects_Stop() { Log::Info("TargetEffects_Stop"); }

// Reports the setting without changing it; a caller that ignores the result carries on with
// OnContactEnter.
bool TargetConditionBase::RequireRepeatingTrigger() const {
  if (effectTriggerEnum != EEffectTriggerEnum::OnContactEnter) return true;
  Log::Error("effectTriggerEnum should be set OnContactStay or OnRub for this effect");
  return false;
}

void TargetConditionBase::DisableOwnContactArea() {
  if (auto* area = GetComponent<ContactArea2D>()) area->SetEnabled(false);
}

// Default stream formatting gives up to six significant digits without padding: 0.5 becomes "0.5",
// not "0.500000".
std::string TargetConditionBase::Number(float value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace wd
