/*
 * Times one contact in fixed steps and keeps its standing in tgd, which TargetEffects_Stop turns
 * into the final event. The timer is cleared only at start and at that stop, so each contact has
 * to end with it.
 */
#include "makeup/TargetCondition_RightAmountOfTime.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void TargetCondition_RightAmountOfTime::Bind(ClassBinder<TargetCondition_RightAmountOfTime>& b) {
  using T = TargetCondition_RightAmountOfTime;
  b.Field("minTime", &T::minTime).Field("maxTime", &T::maxTime);
  b.Field("event_BecameGoodDone", &T::event_BecameGoodDone).Field("event_BecameOverDone", &T::event_BecameOverDone);
  b.Field("event_TargetFail", &T::event_TargetFail);
}

void TargetCondition_RightAmountOfTime::Start() {
  timer = 0;
  tgd = 0;
  RequireRepeatingTrigger();
}

void TargetCondition_RightAmountOfTime::TargetCondition() {
  timer += Time::fixedDeltaTime();
  Log::Info("Right Amount timer: " + Number(timer));
  // The upper limit is tested first, so it wins over minTime. With limits 2 and 4, exactly 2 is
  // not yet good and exactly 4 is already over.
  if (timer >= maxTime) {
    if (overDoneFlag) return;
    Log::Info("OverDoned" + Number(timer));
    overDoneFlag = true;
    tgd = 2;
    event_BecameOverDone.Invoke();
  } else if (timer > minTime && !goodDoneFlag) {
    Log::Info("GoodDoned" + Number(timer));
    goodDoneFlag = true;
    tgd = 1;
    event_BecameGoodDone.Invoke();
  }
}

void TargetCondition_RightAmountOfTime::TargetEffects_Stop() {
  // The result is saved and the state reset before the events fire, so a listener finds the
  // condition ready for a new contact. A contact that was too short leaves 0 and fires neither.
  const std::int32_t result = tgd;
  goodDoneFlag = false;
  overDoneFlag = false;
  timer = 0;
  tgd = 0;
  if (result == 2) event_TargetFail.Invoke();
  if (result == 1) event_TargetDone.Invoke();
}

}  // namespace wd
