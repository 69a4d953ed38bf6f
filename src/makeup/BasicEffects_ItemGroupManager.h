#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace wd {

template <class C>
class ClassBinder;

// Walks through a group of nodes one at a time (a hint after another, one face part
// after the next) and fires `finishedGroupOfItems` at the end of the group.
class BasicEffects_ItemGroupManager : public Component {
 public:
  std::vector<Ref<Node>> items;
  Event<> finishedGroupOfItems;
  std::int32_t counter = 0;

  static void Bind(ClassBinder<BasicEffects_ItemGroupManager>& b);

  void SetCounterToZero();
  void SetCounterToMax();
  // Steps on and shows the next node (destroying the current one first when asked).
  void Effect_ActivateOneByOneForward(bool destroyPrevious);
  // Hides (or destroys) the current node and steps on.
  void Effect_DeactivateOneByOneForward(bool destroyPrevious);

  void Start() override;

 private:
  // The node at `counter`; null past the end of the group or when it is gone.
  Node* Current() const;
  int count() const { return static_cast<int>(items.size()); }
};

}  // namespace wd
