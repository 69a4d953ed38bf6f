#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wd {

template <class C>
class ClassBinder;

// A collider on a node's rectangle that screen-point rays hit. The ray hits the
// topmost (last drawn) enabled collider on an active node under the point; colliders
// below it are blocked. Painting surfaces use it.
class MeshCollider : public Component {
 public:
  static void Bind(ClassBinder<MeshCollider>& b);

  // The collider hit by a ray at `screenPoint` (canvas units), or null.
  static MeshCollider* Raycast(Vec2 screenPoint);
  // Where the point lies on the node's rectangle: (0, 0) bottom-left to (1, 1) top-right.
  Vec2 LocalUV(Vec2 screenPoint) const;
};

}  // namespace wd
