/*
 * Looks up the node that limits how high things may be dragged, and turns a screen point into a
 * world point capped at its height.
 */
#include "salons/DragTopLimit.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

namespace wd {

Node* DragTopLimit::Find() {
  Node* canvas = Scene::Root("Canvas");
  Node* limit = canvas ? canvas->FindOrNull(kPath) : nullptr;
  if (!limit) Log::Error("DragTopLimit: no \"Canvas/" + std::string(kPath) + "\"; dragged items may go anywhere");
  return limit;
}

Vec3 DragTopLimit::WorldPoint(Vec2 screen, const Node* limit) {
  Vec3 world = Camera::main()->ScreenToWorldPoint({screen, 0});
  // With the limit at y 3, a point at y 5 becomes 3 and one at y 1 stays.
  if (limit) world.y = std::min(world.y, limit->position().y);
  return {world.x, world.y, 0};
}

}  // namespace wd
