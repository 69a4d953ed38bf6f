#pragma once
#include "platform/core/Component.h"
#include "platform/ui/PointerEvent.h"

namespace wd {

template <class C>
class ClassBinder;

// Keeps drags that start on its node from reaching the nodes above it, while clicks
// still go up the tree: the lock over a locked salon tool, so that the tool cannot
// be dragged until it is unlocked but a tap still offers the rewarded video.
class DragBlocker : public Component, public DragHandler {
 public:
  static void Bind(ClassBinder<DragBlocker>& b) {}
};

}  // namespace wd
