/*
 * Fires event_TargetDone at each test; Start overrides whatever trigger the scene set.
 */
#include "makeup/TargetCondition_DragToPlace.h"

namespace wd {

void TargetCondition_DragToPlace::Start() { effectTriggerEnum = EEffectTriggerEnum::OnContactEnter; }

void TargetCondition_DragToPlace::TargetCondition() { event_TargetDone.Invoke(); }

}  // namespace wd
