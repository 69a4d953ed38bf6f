#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "makeup/EEffectTriggerEnum.h"

namespace wd {

template <class C>
class ClassBinder;

// The condition on a drag item's target node (which also carries a 2D contact
// area): it decides when the target counts as done and then fires
// `event_TargetDone`, which the connected ItemDrag listens to.
//
//   TargetCondition()      tests or advances the condition (how often: `effectTriggerEnum`)
//   TargetEffects_Start()  logs "TargetEffects_Start"
//   TargetEffects_Stop()   the item leaves the target; logs "TargetEffects_Stop"
class TargetConditionBase : public Component {
 public:
  bool countTarget = true;  // a done target counts towards the item's targetsToBeDone
  EEffectTriggerEnum effectTriggerEnum = EEffectTriggerEnum::OnContactEnter;
  Event<> event_TargetDone;

  static void Bind(ClassBinder<TargetConditionBase>& b);

  virtual void TargetCondition() = 0;
  virtual void TargetEffects_Start();
  virtual void TargetEffects_Stop();

 protected:
  // Conditions that measure contact time need a trigger that repeats; with
  // OnContactEnter they log the configuration error and return false.
  bool RequireRepeatingTrigger() const;
  // The target's own contact area switched off: no item reacts to it any more.
  void DisableOwnContactArea();
  static std::string Number(float value);
};

}  // namespace wd
