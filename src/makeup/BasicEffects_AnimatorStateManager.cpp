/*
 * Moves the animator's integer "Counter" up or down by one whenever one of the two bound
 * operations is called. Both go through StepCounter, which works on the animator set in the scene
 * or found by Start.
 */
#include "makeup/BasicEffects_AnimatorStateManager.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void BasicEffects_AnimatorStateManager::Bind(ClassBinder<BasicEffects_AnimatorStateManager>& b) {
  using M = BasicEffects_AnimatorStateManager;
  b.Field("anim", &M::anim);
  b.Op("Effect_IncreaseStateCounter", &M::Effect_IncreaseStateCounter);
  b.Op("Effect_DecreaseStateCounter", &M::Effect_DecreaseStateCounter);
}

void BasicEffects_AnimatorStateManager::Start() {
  // A reference set in the scene wins; the lookup fills only an empty one.
  if (!anim) anim = GetComponent<Animator>();
  if (!anim)
    Log::Error("BasicEffects_AnimatorStateManager: no animation component is set or attached to \"" + node().Path() +
               "\"");
}

void BasicEffects_AnimatorStateManager::StepCounter(int by) {
  // Steps add up without a clamp: from 0, one decrease gives -1. Without an animator the call does
  // nothing.
  if (Animator* animator = anim.get()) animator->SetInteger("Counter", animator->GetInteger("Counter") + by);
}

void BasicEffects_AnimatorStateManager::Effect_IncreaseStateCounter() { StepCounter(1); }
void BasicEffects_AnimatorStateManager::Effect_DecreaseStateCounter() { StepCounter(-1); }

}  // namespace wd
