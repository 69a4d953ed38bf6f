/*
 * Two ways of walking a list of nodes share one index, the counter: one shows the node after the
 * step, the other hides the node before it. Either way, a step that reaches the end of the list
 * fires finishedGroupOfItems.
 */
#include "makeup/BasicEffects_ItemGroupManager.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void BasicEffects_ItemGroupManager::Bind(ClassBinder<BasicEffects_ItemGroupManager>& b) {
  using M = BasicEffects_ItemGroupManager;
  b.Field("items", &M::items).Field("finishedGroupOfItems", &M::finishedGroupOfItems).Field("counter", &M::counter);
  b.Op("SetCounterToZero", &M::SetCounterToZero).Op("SetCounterToMax", &M::SetCounterToMax);
  b.Op("Effect_ActivateOneByOneForward", &M::Effect_ActivateOneByOneForward);
  b.Op("Effect_DeactivateOneByOneForward", &M::Effect_DeactivateOneByOneForward);
}

void BasicEffects_ItemGroupManager::Start() { counter = 0; }

void BasicEffects_ItemGroupManager::SetCounterToZero() { counter = 0; }
// The last valid index; an empty list gives -1, for which Current returns null.
void BasicEffects_ItemGroupManager::SetCounterToMax() { counter = count() - 1; }

Node* BasicEffects_ItemGroupManager::Current() const {
  return counter >= 0 && counter < count() ? items[counter].get() : nullptr;
}

void BasicEffects_ItemGroupManager::Effect_ActivateOneByOneForward(bool destroyPrevious) {
  if (destroyPrevious)
    if (Node* previous = Current()) previous->Destroy();
  ++counter;
  Log::Info("Counter: " + std::to_string(counter) + " List count: " + std::to_string(count()));
  // With three items and the counter at 0, two calls show items[1] and items[2], and the third
  // fires the event. items[0] is not shown on this path.
  if (counter < count()) {
    if (Node* next = Current()) next->SetActive(true);
    return;
  }
  finishedGroupOfItems.Invoke();
  Log::Info("Group of items finished");
}

void BasicEffects_ItemGroupManager::Effect_DeactivateOneByOneForward(bool destroyPrevious) {
  if (Node* current = Current()) {
    current->SetActive(false);
    if (destroyPrevious) current->Destroy();
  }
  ++counter;
  if (counter >= count()) finishedGroupOfItems.Invoke();
}

}  // namespace wd
