#pragma once
#include "platform/core/Component.h"

namespace wd {

template <class C>
class ClassBinder;

// Clips the drawing and the pointer hits of its node's descendants to the node's
// rectangle (its axis-aligned bounds on the canvas). Scroll views use it for the viewport.
class RectMask : public Component {
 public:
  static void Bind(ClassBinder<RectMask>& b) {}
};

}  // namespace wd
