#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wd {

template <class C>
class ClassBinder;
class Animator;

// Steps the animation integer "Counter" of `anim` (its own node's when not set),
// for animations whose states follow a counter.
class BasicEffects_AnimatorStateManager : public Component {
 public:
  Ref<Animator> anim;

  static void Bind(ClassBinder<BasicEffects_AnimatorStateManager>& b);

  void Effect_IncreaseStateCounter();
  void Effect_DecreaseStateCounter();

  void Start() override;

 private:
  void StepCounter(int by);
};

}  // namespace wd
