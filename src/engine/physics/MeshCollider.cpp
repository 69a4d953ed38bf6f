/*
 * Finds the collider under a screen point by asking the tree renderer, and converts such a point
 * to a position within the node's rectangle.
 */
#include "platform/physics/MeshCollider.h"

#include "engine/render/TreeRenderer.h"
#include "engine/core/World.h"
#include "platform/core/Node.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void MeshCollider::Bind(ClassBinder<MeshCollider>& b) {}

MeshCollider* MeshCollider::Raycast(Vec2 screenPoint) {
  World* world = World::Current();
  return world ? TreeRenderer::HitCollider(world->roots(), screenPoint) : nullptr;
}

// Gives 0 to 1 across the rectangle and is not clamped outside it: local x 75 in a rect from 50 to
// 150 gives 0.25.
Vec2 MeshCollider::LocalUV(Vec2 screenPoint) const {
  const Vec2 local = node().worldMatrix().Inverse().Apply(screenPoint);
  const Rect r = node().localRect();
  if (r.w == 0 || r.h == 0) return {0, 0};
  return {(local.x - r.x) / r.w, (local.y - r.y) / r.h};
}

}  // namespace wd
