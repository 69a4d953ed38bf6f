#pragma once
#include "makeup/TargetConditionBase.h"

namespace wd {

// Done once the item has been on the target (staying or rubbing) for periodOfTime
// seconds in all; the timer is not reset when the item leaves and comes back.
class TargetCondition_FinishAfterPeriodOfTime : public TargetConditionBase {
 public:
  float periodOfTime = 0;
  float timer = 0;
  bool targetDone = false;

  static void Bind(ClassBinder<TargetCondition_FinishAfterPeriodOfTime>& b);

  void Start() override;
  void TargetCondition() override;
};

}  // namespace wd
