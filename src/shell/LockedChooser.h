#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvent.h"

namespace wd {

class Node;
template <class C>
class ClassBinder;

// Base of the chooser buttons that may start locked (the girls and the salons).
// A tap on an unlocked one picks it (Choose). A tap on a locked one asks for a
// rewarded video when ads are enabled (otherwise nothing happens, and nothing is
// said); once the reward is earned the chooser is unlocked for this visit of its
// scene: `lockedImg` goes inactive and the next tap picks it. The unlock is not
// stored, so the scene data's lock comes back on the next visit.
class LockedChooser : public Component, public PointerClickHandler {
 public:
  bool isUnlocked = false;
  Ref<Node> lockedImg;  // the lock picture over the locked chooser

  static void Bind(ClassBinder<LockedChooser>& b);

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  virtual void Choose() = 0;

 private:
  void RequestUnlock();
  // After an earned reward: for this visit of the scene only.
  void Unlock();
};

}  // namespace wd
