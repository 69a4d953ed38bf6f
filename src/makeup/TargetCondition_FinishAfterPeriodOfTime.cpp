/*
 * Adds one fixed time step per test and fires event_TargetDone once. The timer matches real
 * contact time only if a test comes at each physics step.
 */
#include "makeup/TargetCondition_FinishAfterPeriodOfTime.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void TargetCondition_FinishAfterPeriodOfTime::Bind(ClassBinder<TargetCondition_FinishAfterPeriodOfTime>& b) {
  using T = TargetCondition_FinishAfterPeriodOfTime;
  b.Field("periodOfTime", &T::periodOfTime).Field("timer", &T::timer).Field("targetDone", &T::targetDone);
}

void TargetCondition_FinishAfterPeriodOfTime::Start() { RequireRepeatingTrigger(); }

void TargetCondition_FinishAfterPeriodOfTime::TargetCondition() {
  if (targetDone) return;
  // With a period of 0.05 and steps of 0.02 the timer reads 0.02, 0.04, 0.06, and the fourth test
  // fires the event.
  if (timer < periodOfTime) {
    timer += Time::fixedDeltaTime();
    Log::Info("Object: " + node().name() + " Timer: " + Number(timer));
    return;
  }
  targetDone = true;
  event_TargetDone.Invoke();
}

}  // namespace wd
