#pragma once
#include <cstdint>

#include "makeup/TargetConditionBase.h"

namespace wd {

// Counts only when the item is taken away after more than minTime and before
// maxTime seconds of one contact. While the item stays, it fires
// event_BecameGoodDone once the time passes minTime and event_BecameOverDone once
// it reaches maxTime; when the item leaves, a good contact fires event_TargetDone,
// an over-long one event_TargetFail, and every new contact starts from zero.
class TargetCondition_RightAmountOfTime : public TargetConditionBase {
 public:
  float minTime = 0;
  float maxTime = 0;
  Event<> event_BecameGoodDone;
  Event<> event_BecameOverDone;
  Event<> event_TargetFail;

  static void Bind(ClassBinder<TargetCondition_RightAmountOfTime>& b);

  void Start() override;
  void TargetCondition() override;
  void TargetEffects_Stop() override;

 private:
  float timer = 0;
  std::int32_t tgd = 0;  // 0 none, 1 good, 2 over
  bool goodDoneFlag = false;
  bool overDoneFlag = false;
};

}  // namespace wd
